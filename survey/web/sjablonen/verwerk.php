<?php
// Appends the respondent's answers to data/datafile.txt as one record and
// ends the session, but only once the record is written.
@KOP@
header('Content-Type: text/html; charset=utf-8');
function meld($tekst)
{
    echo "<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"><title>Enqu&ecirc;te</title></head><body>\r\n";
    echo $tekst;
    echo "\r\n</body></html>\r\n";
}
if ($_SERVER['REQUEST_METHOD'] !== 'POST') {
    meld("Er is niets opgeslagen: open de enqu&ecirc;te en druk op Verzenden.<br />");
    exit;
}
session_start();
if (!isset($_SESSION['#begonnen'])) {
    meld("Er is niets opgeslagen: open de enqu&ecirc;te opnieuw.<br />");
    exit;
}
$antwoorden = (isset($_SESSION['a']) && is_array($_SESSION['a'])) ? $_SESSION['a'] : array();
unset($antwoorden['tijd'], $antwoorden['identifier']);
$antwoorden['tijd'] = date('d/m/Y');
$antwoorden['identifier'] = @IDENTIFIER@;
$record = "Array\n(\n";
foreach ($antwoorden as $naam => $waarde) {
    $record .= '    [' . $naam . '] => ' . $waarde . "\n";
}
$record .= ")\n\n";
$map = __DIR__ . '/data';
if (!is_dir($map)) {
    @mkdir($map, 0750);
}
if (!file_exists($map . '/.htaccess')) {
    @file_put_contents($map . '/.htaccess', @AFSCHERMING@);
}
$gelukt = false;
$f = @fopen($map . '/datafile.txt', 'ab');
if ($f !== false) {
    if (flock($f, LOCK_EX)) {
        $geschreven = fwrite($f, $record);
        $gelukt = $geschreven === strlen($record) && fflush($f);
        flock($f, LOCK_UN);
    }
    fclose($f);
}
if ($gelukt) {
    $_SESSION = array();
    session_destroy();
    meld("Bedankt voor het invullen<br />\r\nData zijn opgeslagen<br />");
} else {
    meld("Er is niets opgeslagen: de antwoorden konden niet worden weggeschreven. Ze zijn bewaard; druk later nog eens op Verzenden.<br />");
}
