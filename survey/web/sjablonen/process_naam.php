<?php
// Keeps one answer in the respondent's session. Only the fields of this
// survey's pages are taken, and only from a session its index.php began.
@KOP@
if ($_SERVER['REQUEST_METHOD'] !== 'POST') {
    http_response_code(405);
    exit;
}
session_start();
if (!isset($_SESSION['#begonnen'])) {
    exit;
}
@VELDEN@
$naam = isset($_POST['currentId']) ? $_POST['currentId'] : null;
$waarde = isset($_POST['currentVal']) ? $_POST['currentVal'] : null;
if (!is_string($naam) || !is_string($waarde) || !isset($velden[$naam])) {
    exit;
}
$memo = $velden[$naam] === 2;
if (strlen($waarde) > ($memo ? 20000 : 2000) || preg_match('//u', $waarde) !== 1) {
    exit;
}
$waarde = str_replace(array("\r\n", "\r"), "\n", $waarde);
// A record line may hold only its own value: other lines of a memo get a
// lead that no key line and no record end has.
$waarde = str_replace("\n", $memo ? "\n|" : ' ', $waarde);
$waarde = preg_replace('/[\x00-\x09\x0B-\x1F\x7F]/', ' ', $waarde);
if (!isset($_SESSION['a']) || !is_array($_SESSION['a'])) {
    $_SESSION['a'] = array();
}
$_SESSION['a'][$naam] = $waarde;
