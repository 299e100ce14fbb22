<?php
// Hands the collected responses to the survey's owner, who sends the token
// that the survey's design gives.
$sleutel = @TOKEN@;
$token = isset($_GET['token']) && is_string($_GET['token']) ? $_GET['token'] : '';
if (!hash_equals($sleutel, $token)) {
    http_response_code(403);
    exit;
}
header('Content-Type: text/plain; charset=utf-8');
header('Cache-Control: no-store');
$bestand = __DIR__ . '/data/datafile.txt';
if (is_file($bestand)) {
    $f = fopen($bestand, 'rb');
    if ($f !== false) {
        flock($f, LOCK_SH);
        fpassthru($f);
        flock($f, LOCK_UN);
        fclose($f);
    }
}
