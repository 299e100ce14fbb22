/*
 * Starts a chromedriver process on a free local port, opens one browser session and turns the
 * public calls into HTTP requests within it. Page commands pass through opdracht, which puts the
 * session id in the path, to vraag, which sends JSON and returns the parsed reply. Check gereed()
 * first, because a failed start leaves the session id empty and later commands have nothing to
 * address. Failed commands are not reported separately: their reply lacks the wanted value, which
 * then reads as empty text or false.
 */
#pragma once
// Chromium without a screen, driven over W3C WebDriver by chromium-driver
// on 127.0.0.1: just the commands the web tests need. Every wait is bounded.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "tests/survey/webserver.h"

namespace webproef {

class twebdriver {
public:
    twebdriver() : poort_(vrijepoort())
    {
        // Returning early leaves sessie_ empty, so gereed() gives false and the destructor sends
        // nothing.
        if (!dienst_.start("chromedriver", {QStringLiteral("--port=%1").arg(poort_)},
                           QProcessEnvironment::systemEnvironment(), poort_, tmp_.filePath("driver.log")))
            return;
        QJsonObject chrome{{"binary", "/usr/bin/chromium"},
                           {"args", QJsonArray{"--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                                               "--disable-dev-shm-usage", "--window-size=1366,768",
                                               "--disable-extensions", "--disable-background-networking",
                                               "--disable-component-update", "--disable-sync", "--mute-audio",
                                               "--no-default-browser-check", "--disable-features=Translate,MediaRouter",
                                               "--user-data-dir=" + tmp_.filePath("profiel")}}};
        // With "ignore" an open alert stays until alert() has read it; by default the driver would
        // dismiss it when another command comes in, and its text would be lost.
        QJsonObject caps{{"browserName", "chrome"}, {"goog:chromeOptions", chrome}, {"unhandledPromptBehavior", "ignore"}};
        // Goes straight to vraag, since there is no session id yet for opdracht to add.
        const QJsonObject a = vraag("POST", "/session", QJsonObject{{"capabilities", QJsonObject{{"alwaysMatch", caps}}}});
        sessie_ = a["value"].toObject()["sessionId"].toString();
    }
    ~twebdriver()
    {
        // Runs before the members are destroyed, so the driver process can still receive the
        // request that ends the session and closes the browser.
        if (!sessie_.isEmpty())
            vraag("DELETE", "/session/" + sessie_);
    }
    bool gereed() const { return !sessie_.isEmpty(); }

    void open(const QString& url) { opdracht("POST", "/url", QJsonObject{{"url", url}}); }
    // The element of a CSS selector; empty when there is none.
    QString element(const QString& css)
    {
        const QJsonObject a = opdracht("POST", "/element", QJsonObject{{"using", "css selector"}, {"value", css}});
        const QJsonObject w = a["value"].toObject();
        // This key is the fixed name the WebDriver standard gives an element reference. An error
        // reply has no such key, so a missing element becomes an empty string.
        return w["element-6066-11e4-a52e-4f735466cecf"].toString();
    }
    void klik(const QString& css) { opdracht("POST", "/element/" + element(css) + "/click", QJsonObject{}); }
    // Types the text into the element and then leaves it (Tab), which fires its change.
    void typ(const QString& css, const QString& tekst)
    {
        // Looked up once, so clearing and typing go to the same element.
        const QString e = element(css);
        opdracht("POST", "/element/" + e + "/clear", QJsonObject{});
        opdracht("POST", "/element/" + e + "/value", QJsonObject{{"text", tekst + QChar(0xE004)}});
    }
    // Types the text after what the element holds, then leaves it.
    void typerbij(const QString& css, const QString& tekst)
    {
        opdracht("POST", "/element/" + element(css) + "/value", QJsonObject{{"text", tekst + QChar(0xE004)}});
    }
    // The text runs as a function body: without a return statement the result is null.
    QJsonValue script(const QString& js)
    {
        return opdracht("POST", "/execute/sync", QJsonObject{{"script", js}, {"args", QJsonArray{}}})["value"];
    }
    // The text of an open alert, accepted; empty when none opened within `ms`.
    QString alert(int ms = 3000)
    {
        QElapsedTimer t;
        t.start();
        // Asks at least once, even when ms is 0.
        do {
            const QJsonObject a = opdracht("GET", "/alert/text");
            // Without an alert the driver answers with an error object instead of a string, so the
            // loop goes on.
            if (a["value"].isString()) {
                // The text is already held in a, as it can't be asked for once the alert is
                // closed.
                opdracht("POST", "/alert/accept", QJsonObject{});
                return a["value"].toString();
            }
            QThread::msleep(50);
        } while (t.elapsed() < ms);
        return {};
    }
    QString paginatekst() { return script("return document.body.innerText;").toString(); }
    // Waits until the script gives true, at most `ms`.
    bool wacht(const QString& js, int ms = 10000)
    {
        QElapsedTimer t;
        t.start();
        do {
            // Only a real JSON true counts; a script returning 1 or a text keeps waiting until the
            // time is up.
            if (script(js).toBool())
                return true;
            QThread::msleep(50);
        } while (t.elapsed() < ms);
        return false;
    }
    // The driver sends the picture as base64 PNG; a failed command gives an empty array.
    QByteArray schermafdruk() { return QByteArray::fromBase64(opdracht("GET", "/screenshot")["value"].toString().toLatin1()); }

private:
    QJsonObject opdracht(const QByteArray& methode, const QString& pad, const QJsonObject& body = {})
    {
        return vraag(methode, "/session/" + sessie_ + pad, body);
    }
    QJsonObject vraag(const QByteArray& methode, const QString& pad, const QJsonObject& body = {})
    {
        QNetworkRequest r{QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(poort_).arg(pad))};
        r.setTransferTimeout(30000);
        r.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // A POST always carries a JSON object, if need be an empty one, because WebDriver rejects
        // a POST without it; DELETE goes out with no body.
        QNetworkReply* a = methode == "GET" ? nam_.get(r)
                                            : nam_.sendCustomRequest(r, methode,
                                                                     methode == "DELETE" ? QByteArray()
                                                                                         : QJsonDocument(body).toJson());
        // A reply that isn't JSON, such as an empty one after a timeout, becomes an empty object.
        return QJsonDocument::fromJson(twebklant::af(a, 30000).body).object();
    }

    // Declared before dienst_ and so destroyed after it: the log and the browser profile live in
    // this folder.
    QTemporaryDir tmp_;
    quint16 poort_;
    tdienst dienst_;
    QNetworkAccessManager nam_;
    QString sessie_;
};

} // namespace webproef
