// Fetching http and https addresses. A module of its own, loaded on first
// use, so the network libraries (Kerberos, proxy detection) are not loaded
// at every start of the program.
#include "platform/modules/moduleafspraken.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

namespace {

// The limits of the call in progress; downloads run on the main thread only.
int timeoutms = 30000;
qint64 maxbytes = 256LL * 1024 * 1024;

constexpr int maxdoorverwijzingen = 10;
constexpr const char* standaardversie = "0.1";

// The system's proxy settings, except for this machine itself.
class tsysteemproxy : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& q) override
    {
        const QString host = q.peerHostName();
        if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback())
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(q);
    }
};

// The user agent names the program and its version only: no path, nothing
// that tells who the user is.
QByteArray agent()
{
    QString v = QCoreApplication::applicationVersion();
    if (v.isEmpty())
        v = QString::fromLatin1(standaardversie);
    return "Quibex/" + v.toUtf8();
}

bool geldigadres(const std::string& url, QUrl& u)
{
    u = QUrl(QString::fromStdString(url), QUrl::StrictMode);
    const QString schema = u.scheme().toLower();
    return u.isValid() && !u.host().isEmpty() &&
           (schema == QLatin1String("http") || schema == QLatin1String("https"));
}

int statusvan(QNetworkReply* r) { return r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }
bool is2xx(int status) { return status >= 200 && status < 300; }

std::string megabytes(qint64 n) { return std::to_string((n + 1024 * 1024 - 1) / (1024 * 1024)); }

std::string foutvan(QNetworkReply* r)
{
    std::string t;
    switch (r->error()) {
    case QNetworkReply::HostNotFoundError:
        t = "De server is onbekend";
        break;
    case QNetworkReply::ConnectionRefusedError:
        t = "De server weigert de verbinding";
        break;
    case QNetworkReply::RemoteHostClosedError:
        t = "De server verbrak de verbinding";
        break;
    case QNetworkReply::SslHandshakeFailedError:
        t = "De beveiligde verbinding is niet te vertrouwen";
        break;
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::TooManyRedirectsError:
        t = "De doorverwijzing van de server is geweigerd";
        break;
    case QNetworkReply::ProtocolUnknownError:
        t = "Dit soort adres wordt niet ondersteund";
        break;
    default:
        t = "Het downloaden is mislukt";
    }
    return t + " (" + r->errorString().toStdString() + ")";
}

// One request, run in a local event loop until it ends or is stopped.
// `kopklaar` is called once the headers of the final answer are in;
// returning false stops there. A stopped request is aborted only after the
// loop, outside the reply's own signals.
struct tophaling {
    bool telang = false;
    bool tegroot = false;
    bool gestopt = false;
    QByteArray data;
};

void haalop(QNetworkReply* r, tophaling& o, const std::function<bool(int status)>& kopklaar)
{
    QEventLoop lus;
    QTimer klok;
    klok.setSingleShot(true);
    klok.setInterval(timeoutms);
    const qint64 grens = maxbytes;
    auto stop = [&] {
        o.gestopt = true;
        klok.stop();
        lus.quit();
    };
    QObject::connect(&klok, &QTimer::timeout, &lus, [&] {
        o.telang = true;
        stop();
    });
    QObject::connect(r, &QNetworkReply::metaDataChanged, &lus, [&] {
        if (o.gestopt)
            return;
        klok.start();
        const int status = statusvan(r);
        if (status >= 300 && status < 400)
            return; // being followed
        if (!kopklaar(status)) {
            stop();
            return;
        }
        const QVariant lengte = r->header(QNetworkRequest::ContentLengthHeader);
        if (lengte.isValid() && lengte.toLongLong() > grens) {
            o.tegroot = true;
            stop();
        }
    });
    QObject::connect(r, &QNetworkReply::readyRead, &lus, [&] {
        if (o.gestopt)
            return;
        klok.start();
        o.data += r->readAll();
        if (o.data.size() > grens) {
            o.tegroot = true;
            o.data.clear();
            stop();
        }
    });
    QObject::connect(r, &QNetworkReply::finished, &lus, &QEventLoop::quit);
    klok.start();
    if (!r->isFinished())
        // Input stays queued: no window may act while it waits for the network.
        lus.exec(QEventLoop::ExcludeUserInputEvents);
    r->disconnect();
    if (o.gestopt) {
        o.data.clear();
        r->abort();
    } else if (r->isOpen()) {
        o.data += r->readAll();
    }
}

std::unique_ptr<QNetworkAccessManager> maakbeheerder()
{
    auto nam = std::make_unique<QNetworkAccessManager>();
    nam->setProxyFactory(new tsysteemproxy);
    nam->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    return nam;
}

QNetworkRequest maakverzoek(const QUrl& u)
{
    QNetworkRequest req(u);
    req.setHeader(QNetworkRequest::UserAgentHeader, agent());
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setMaximumRedirectsAllowed(maxdoorverwijzingen);
    return req;
}

} // namespace

extern "C" bool quibex_downloadbytes(const std::string& url, std::vector<uint8_t>& inhoud, std::string* fout,
                                     int timeout, qint64 grootste)
{
    timeoutms = timeout;
    maxbytes = grootste;
    inhoud.clear();
    auto mislukt = [&](const std::string& t) {
        if (fout)
            *fout = t;
        return false;
    };
    if (!QCoreApplication::instance())
        return mislukt("Downloaden kan pas als het programma gestart is");
    QUrl u;
    if (!geldigadres(url, u))
        return mislukt("Ongeldig internetadres: " + url);

    auto nam = maakbeheerder();
    std::unique_ptr<QNetworkReply> r(nam->get(maakverzoek(u)));
    tophaling o;
    // A page that is not the document is not worth reading.
    haalop(r.get(), o, is2xx);

    if (o.telang)
        return mislukt("De server antwoordt niet (na " + std::to_string((timeoutms + 999) / 1000) + " seconden)");
    if (o.tegroot)
        return mislukt("Het bestand is groter dan " + megabytes(maxbytes) + " MB");
    const int status = statusvan(r.get());
    if (!o.gestopt && r->error() == QNetworkReply::NoError && is2xx(status)) {
        inhoud.assign(o.data.begin(), o.data.end());
        if (fout)
            fout->clear();
        return true;
    }
    if (status >= 400)
        return mislukt("De server gaf geen bestand maar een foutmelding (status " + std::to_string(status) + ")");
    if (r->error() != QNetworkReply::NoError && r->error() != QNetworkReply::OperationCanceledError)
        return mislukt(foutvan(r.get()));
    return mislukt("De server gaf geen bestand (status " + std::to_string(status) + ")");
}

extern "C" bool quibex_urlopenbaar(const std::string& url, int timeout)
{
    timeoutms = timeout;
    QUrl u;
    if (!QCoreApplication::instance() || !geldigadres(url, u))
        return false;
    auto nam = maakbeheerder();
    std::unique_ptr<QNetworkReply> r(nam->get(maakverzoek(u)));
    tophaling o;
    bool open = false;
    haalop(r.get(), o, [&](int status) {
        open = is2xx(status);
        return false; // the headers tell enough
    });
    if (!open && !o.gestopt && r->error() == QNetworkReply::NoError)
        open = is2xx(statusvan(r.get()));
    return open;
}
