<?php
// Takes an emptied answer out of the respondent's session.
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
if (is_string($naam) && isset($velden[$naam]) && isset($_SESSION['a'][$naam])) {
    unset($_SESSION['a'][$naam]);
}
