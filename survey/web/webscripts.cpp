/*
 * Builds the PHP, JavaScript, CSS and deny-rule texts of a web survey as lists of lines. Each text
 * starts as a template from the program's resources, has its @...@ markers replaced by text built
 * here, and is then split into lines without ends; regelbytes turns such a list into the bytes of
 * a file. The session start from ws_kop goes into the index, verwerk, leeg and post scripts, so
 * these must get the same session name to share one session.
 */
#include "survey/web/webscripts.h"

#include <QFile>
#include <set>

#include "core/toeval.h"
#include "survey/document/enquete.h"
#include "survey/web/webantwoorden.h"

// Stands outside the namespace because Q_INIT_RESOURCE declares a function that must be found at
// global scope.
static void laadwebsjablonen() { Q_INIT_RESOURCE(webscripts); }

namespace enq {

namespace {

// Gives an empty text when the template cannot be opened. Line ends become a bare LF, on which the
// splitting and joining below rely.
QString ws_sjabloon(const char* naam)
{
    laadwebsjablonen();
    QFile f(QStringLiteral(":/webenquete/") + QLatin1String(naam));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString t = QString::fromUtf8(f.readAll());
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

// Drops one final line end, so "a\nb\n" gives two lines and not a third, empty one.
QStringList ws_regels(QString t)
{
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    return t.split(QLatin1Char('\n'));
}

QString ws_kop(const QString& sessie)
{
    QString k = ws_sjabloon("sessie.inc");
    k.replace(QLatin1String("@SESSIE@"), phptekst(sessie));
    if (k.endsWith(QLatin1Char('\n')))
        k.chop(1);
    return k;
}

// The field names as a PHP array: 1 a one-line answer, 2 a memo.
QString ws_velden(const std::vector<twebveld>& velden)
{
    QString r = QStringLiteral("$velden = array(");
    std::set<QString> gehad;
    bool eerste = true;
    for (const twebveld& v : velden) {
        // A name posted by several fields is listed once, with the kind of its first field.
        if (!gehad.insert(v.naam).second)
            continue;
        r += QLatin1String(eerste ? "\n" : ",\n");
        r += QStringLiteral("    %1 => %2").arg(phptekst(v.naam)).arg(v.memo ? 2 : 1);
        eerste = false;
    }
    r += QLatin1String("\n);");
    return r;
}

QStringList ws_vul(const char* naam, const QString& sessie, const std::vector<twebveld>* velden)
{
    QString t = ws_sjabloon(naam);
    t.replace(QLatin1String("@KOP@"), ws_kop(sessie));
    if (velden)
        t.replace(QLatin1String("@VELDEN@"), ws_velden(*velden));
    return ws_regels(t);
}

} // namespace

QString maaksessienaam() { return QStringLiteral("SESSIE%1").arg(trekgeheel(10000)); }

QString phptekst(const QString& s)
{
    QString u = s;
    // Backslashes go first: the other way round, the one put before a quote would be doubled and
    // the quote would end the literal.
    u.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    u.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + u + QLatin1Char('\'');
}

QString indexphpstart(const QString& sessie)
{
    // Reloading the page drops the answers given so far: the old session
    // goes, and a new one under a new id is marked as begun by this page.
    QString k = ws_kop(sessie);
    // All on one line, so a // comment in sessie.inc would swallow the statements after it.
    k.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("<?php ") + k +
           QStringLiteral(" session_start(); $_SESSION = array(); session_regenerate_id(true); "
                          "$_SESSION['#begonnen'] = 1; ?>");
}

QStringList maakverwerk(const QString& sessie, const std::string& identifier)
{
    QString t = ws_sjabloon("verwerk.php");
    t.replace(QLatin1String("@KOP@"), ws_kop(sessie));
    t.replace(QLatin1String("@IDENTIFIER@"), phptekst(QString::fromStdString(identifier)));
    QString regel = ws_sjabloon("afscherming.htaccess");
    // Line ends become the escapes \r\n, which PHP reads only between double quotes; hence no
    // phptekst here.
    regel.replace(QLatin1String("\n"), QLatin1String("\\r\\n"));
    t.replace(QLatin1String("@AFSCHERMING@"), QLatin1Char('"') + regel + QLatin1Char('"'));
    return ws_regels(t);
}

QStringList maakleeg(const QString& sessie, const std::vector<twebveld>& velden)
{
    return ws_vul("process_leeg.php", sessie, &velden);
}

QStringList maakpost(const QString& sessie, const std::vector<twebveld>& velden)
{
    return ws_vul("process_naam.php", sessie, &velden);
}

QStringList maakophalen(const std::string& identifier)
{
    QString t = ws_sjabloon("ophalen.php");
    t.replace(QLatin1String("@TOKEN@"), phptekst(QString::fromStdString(ophaaltoken(identifier))));
    return ws_regels(t);
}

QStringList maakafscherming() { return ws_regels(ws_sjabloon("afscherming.htaccess")); }
QStringList maakfunc() { return ws_regels(ws_sjabloon("jfunc.js")); }
QStringList maakcss() { return ws_regels(ws_sjabloon("vragenlijst.css")); }

QStringList maakvragenlijst(const tenquete& e)
{
    QStringList vragen;
    const std::vector<tquestion*> items = e.items();
    for (size_t i = 0; i < items.size(); ++i) {
        const tquestion& q = *items[i];
        const int n = int(i) + 1;
        // The first item may be skipped even when it is required: it then gets true for skipping
        // and true for required.
        const bool magoverslaan = n == 1 || (!q.verplichtitem && !q.verplicht);
        vragen << QStringLiteral("   new VraagViewModel(%1,\"%2\",%3,%4,%5,%6%7")
                      .arg(n)
                      .arg(scripttekst(QString::fromStdString(q.naam)))
                      .arg(q.vraagvan)
                      .arg(q.vraagtot)
                      .arg(QLatin1String(magoverslaan ? "true" : "false"))
                      .arg(QLatin1String(q.verplicht ? "true" : "false"))
                      .arg(QLatin1String(i + 1 == items.size() ? ")];" : "),"));
    }
    // Without items no last model closes the array, so the bracket comes from here.
    if (vragen.isEmpty())
        vragen << QStringLiteral("   ];");
    QString t = ws_sjabloon("vragenlijst.js");
    t.replace(QLatin1String("@VRAGEN@"), vragen.join(QLatin1Char('\n')));
    return ws_regels(t);
}

// The last line gets its CR LF too, which restores the end that ws_regels took off.
QByteArray regelbytes(const QStringList& regels) { return (regels.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toUtf8(); }

} // namespace enq
