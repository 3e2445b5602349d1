/*
 * Drives every exchange with the service. InitSoap fetches the description with a GET, parses it
 * into wsdl_ and saves a copy of it, and call then picks an operation from that description, posts
 * the envelope and sorts the reply into a CallResult. Both go through fetch, which keeps the
 * request in flight in current_ and shares the cancelled_ flag with cancel, so only one request is
 * tracked at a time. transportAllowed gates both URLs before anything is sent. Log lines pass
 * through SoapLog, which writes only while debug is set and masks the password first; faults also
 * go to faultlog.txt in the data folder.
 */
#include "import/soap_client.h"

#include "document/interaction.h"

#include <QAuthenticator>
#include <QCoroNetworkReply>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

namespace uvo::rr {

// This folder holds the description copy and faultlog.txt; InitSoap and writeFaultLog create it
// with mkpath before writing.
QString defaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Vorelsoap/UVO96");
}

QString defaultLogFile() {
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when no documents location is known, so the log never lands at
    // a bare "/soaplog.txt".
    if (docs.isEmpty()) docs = QDir::homePath();
    return docs + QStringLiteral("/soaplog.txt");
}

bool transportAllowed(const QUrl& endpoint) {
    if (!endpoint.isValid()) return false;
    const QString scheme = endpoint.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    if (scheme != QLatin1String("http")) return false;
    const QString host = endpoint.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    // QHostAddress parses only literal addresses, so a host name other than localhost gives a null
    // address and is refused without any lookup.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

SoapClient::SoapClient(Interaction& ui, QObject* parent)
    : QObject(parent), ui_(ui), nam_(new QNetworkAccessManager(this)) {
    settings_.dataFolder = defaultDataFolder();
    settings_.logFile = defaultLogFile();
    // The account goes with the description GET only when an HTTPS server asks.
    connect(nam_, &QNetworkAccessManager::authenticationRequired, this,
            [this](QNetworkReply* reply, QAuthenticator* auth) {
                // Credentials are filled in only for HTTPS; on a plain HTTP challenge the
                // authenticator is left empty.
                if (reply->url().scheme() != QLatin1String("https")) return;
                auth->setUser(settings_.auth.username);
                auth->setPassword(settings_.auth.password);
            });
}

SoapClient::~SoapClient() {
    // Aborts any request still running before nam_, a child of this object, goes with it.
    cancel();
}

QString SoapClient::descriptionCopyPath() const {
    // With DBaseIndex 1 the copy is dataFolder + "/Local.wsdl"; with any other value it is
    // "/RR_Soap.wsdl". The two endpoints therefore keep separate copies.
    return settings_.dataFolder + (settings_.DBaseIndex == 1 ? QStringLiteral("/Local.wsdl")
                                                             : QStringLiteral("/RR_Soap.wsdl"));
}

QString SoapClient::masked(const QString& text) const {
    // With no password there is nothing to hide. Otherwise every occurrence is replaced, wherever
    // it stands, for example inside an envelope's account block.
    if (settings_.auth.password.isEmpty()) return text;
    QString t = text;
    return t.replace(settings_.auth.password, QString::fromLatin1(PasswordMask));
}

void SoapClient::SoapLog(const QString& text, bool deleteFlag) {
    if (deleteFlag) {
        // A delete request acts whether or not debug is on, and it writes nothing to the log.
        QFile::remove(settings_.logFile);
        ui_.message(QStringLiteral("Log file deleted."));
        return;
    }
    if (!settings_.debug) return;
    QFile f(settings_.logFile);
    // A log that cannot be opened is skipped silently, so logging never interrupts a call.
    if (!f.open(QIODevice::Append | QIODevice::Text)) return;
    // Whatever reaches the log passes the mask, whoever wrote the line.
    f.write(" \n" + masked(text).toUtf8() + '\n');
}

void SoapClient::cancel() {
    // The flag is set before the abort, so the fetch that resumes reports Cancelled rather than
    // Transport.
    cancelled_ = true;
    if (current_) current_->abort();
}

// The order of the tests matters. A timed-out request has also been aborted, so Timeout must be
// tested before Cancelled and before the zero status an abort leaves. For example, a refused
// connection gives status 0 and so Transport, a 404 gives HttpError, and a 500 also gives
// HttpError; call then still looks for a fault in the body.
QCoro::Task<SoapClient::Fetched> SoapClient::fetch(QNetworkReply* reply) {
    current_ = reply;
    // Clears a cancel left over from an earlier request so it cannot mark this one.
    cancelled_ = false;
    bool timedOut = false;
    QTimer timer;
    timer.setSingleShot(true);
    // timedOut is captured by reference. That is valid because the timer lives in this frame and
    // is stopped before the frame ends.
    connect(&timer, &QTimer::timeout, reply, [&timedOut, reply] {
        timedOut = true;
        reply->abort();
    });
    timer.start(settings_.timeoutMs);
    // The coroutine suspends here while the event loop keeps running, so cancel() can be reached
    // from the window meanwhile.
    co_await reply;
    timer.stop();
    // From here busy() is false.
    current_.clear();
    Fetched f;
    f.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    f.body = reply->readAll();
    f.errorCode = int(reply->error());
    f.detail = reply->errorString();
    // The body and error have been copied out above, so the reply can be released on the next
    // event-loop pass.
    reply->deleteLater();
    if (timedOut)
        f.status = CallStatus::Timeout;
    else if (cancelled_)
        f.status = CallStatus::Cancelled;
    else if (f.httpStatus == 0)
        f.status = CallStatus::Transport;
    else if (f.httpStatus == 200)
        f.status = CallStatus::Ok;
    else
        f.status = CallStatus::HttpError;
    // Reset once more so a cancel that arrived during this request does not outlive it.
    cancelled_ = false;
    co_return f;
}

QCoro::Task<bool> SoapClient::InitSoap() {
    // The old description is dropped first, so any failure below leaves initialised() false.
    wsdl_ = {};
    // An app key that is already set is kept, and only an empty one gets the default. The
    // interface version is always overwritten.
    if (settings_.auth.appKey.isEmpty()) settings_.auth.appKey = QString::fromLatin1(DefaultAppKey);
    settings_.auth.version = QString::fromLatin1(InterfaceVersion);
    SoapLog(QStringLiteral("INITSOAP"));
    const QString copy = descriptionCopyPath();
    SoapLog(
        (settings_.DBaseIndex == 1 ? QStringLiteral("INITSOAP2 ") : QStringLiteral("INITSOAP1 ")) +
        copy);
    const QUrl base(settings_.endpoint);
    // Checked before any network use: a plain HTTP endpoint on a remote host ends here with a
    // message and false.
    if (!transportAllowed(base)) {
        SoapLog(QStringLiteral("ERROR: GET WSDL SOURCE FALSE!"));
        ui_.message(QStringLiteral("Plain HTTP is only used with a local endpoint; use an "
                                   "https:// address for this server."));
        co_return false;
    }
    SoapLog(QStringLiteral("INITSOAP CALL GETSOURCE"));
    Q_EMIT waiting(QStringLiteral("Wait connecting."));
    // The query is appended directly to the endpoint, which is expected to end in "/";
    // FrmDBaseLoc::endpoint guarantees that slash.
    QNetworkRequest request(QUrl(settings_.endpoint + QStringLiteral("?wsdl&v=9")));
    const Fetched f = co_await fetch(nam_->get(request));
    SoapLog(QStringLiteral("status=") + QString::number(f.httpStatus));
    // Kept even for a failed fetch, so the XML tools can show an error page.
    lastAnswer_ = f.body;
    // A cancel returns quietly. A timeout shows its message and then falls through, so the shared
    // failure branch below still logs and returns false.
    if (f.status == CallStatus::Cancelled) co_return false;
    if (f.status == CallStatus::Timeout) ui_.message(QStringLiteral("Unexpected HTTP TimeOut"));
    if (f.status == CallStatus::Transport) {
        SoapLog(QStringLiteral("HTML_GETSOURCE_ERROR ") + QString::number(f.errorCode));
        // A refused connection or an unknown host gets a short message; other transport errors
        // show Qt's code and text.
        if (f.errorCode == QNetworkReply::ConnectionRefusedError ||
            f.errorCode == QNetworkReply::HostNotFoundError)
            ui_.message(QStringLiteral("Error, Can not connect to server."));
        else
            ui_.message(QStringLiteral("HTTP connect error: %1 - %2 Check your firewall!")
                            .arg(f.errorCode)
                            .arg(f.detail));
    }
    QString why;
    // Parsing runs only on HTTP 200. A 200 whose text yields no port operations still fails
    // through empty().
    if (f.status == CallStatus::Ok) wsdl_ = ParseWSDL(QString::fromUtf8(f.body), &why);
    if (f.status != CallStatus::Ok || wsdl_.empty()) {
        // A 404 or an HTML error page is not a description.
        wsdl_ = {};
        SoapLog(QStringLiteral("ERROR: GET WSDL SOURCE FALSE! ") + why);
        ui_.message(QStringLiteral("Error, can't load WSDL site, check firewall settings"));
        co_return false;
    }
    SoapLog(QStringLiteral("INITSOAP GET WSDL SOURCE"));
    // The copy is written only after a successful parse. QSaveFile replaces the old copy only on
    // commit, so a failed write leaves it intact. A save error is only logged, and true is still
    // returned because wsdl_ is already loaded.
    QDir().mkpath(settings_.dataFolder);
    QSaveFile out(copy);
    if (!out.open(QIODevice::WriteOnly) || out.write(f.body) != f.body.size() || !out.commit())
        SoapLog(QStringLiteral("INITSOAP6 ERROR SAVING: ") + out.errorString());
    SoapLog(QStringLiteral("INITSOAP6 INITSOAP: True"));
    co_return true;
}

void SoapClient::writeFaultLog(const SoapFault& fault, const QByteArray& maskedEnvelope) {
    // Each fault appends one block: date and time, model number, app key, user, the mask, version,
    // fault code and string, then the masked envelope. The text also passes through masked, in
    // case the fault string echoes the password.
    QDir().mkpath(settings_.dataFolder);
    QFile f(settings_.dataFolder + QStringLiteral("/faultlog.txt"));
    if (!f.open(QIODevice::Append | QIODevice::Text)) return;
    const QDateTime now = QDateTime::currentDateTime();
    QString text = now.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('/') +
                   now.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char('\n');
    text += QStringLiteral("Application: %1\nKey:%2\nUSer:%3\nPW:%4\nVersion:%5\n")
                .arg(settings_.modelNumber)
                .arg(settings_.auth.appKey, settings_.auth.username,
                     QString::fromLatin1(PasswordMask), settings_.auth.version);
    text += QStringLiteral("FaultCode: %1 FaultString: %2\n").arg(fault.code, fault.string);
    f.write(masked(text).toUtf8() + maskedEnvelope + '\n');
}

// The checks run in this order: refused transport, transport-level failures, a SOAP fault
// (accepted on a 500 or a 200), other HTTP statuses, a body that is no envelope, and finally a
// response element that does not match. Only when all of them pass is the status Ok.
QCoro::Task<CallResult> SoapClient::call(Op op, Parameters params) {
    CallResult result;
    // The numeric value of op is the operation number SelectOperation takes.
    const SoapCall selected = SelectOperation(wsdl_, int(op));
    const QString name = operationName(op);
    // The endpoint ends in "/", so this gives ".../soap2/index.php". transportAllowed is checked
    // again because the settings may have changed since InitSoap.
    const QUrl url(settings_.endpoint + QStringLiteral("index.php"));
    if (!transportAllowed(url)) {
        result.status = CallStatus::Refused;
        result.detail = QStringLiteral("plain HTTP to a host that is not loopback");
        co_return result;
    }
    // The envelope is built twice. The real one is posted, and the masked one (trailing true) only
    // ever reaches the logs.
    const QByteArray envelope =
        buildEnvelope(selected, wsdl_.targetNamespace, params, settings_.auth);
    const QByteArray maskedEnvelope =
        buildEnvelope(selected, wsdl_.targetNamespace, params, settings_.auth, true);
    SoapLog(QStringLiteral("SET_HTTP"));
    SoapLog(QStringLiteral("SET_HTTP1 ") + selected.binding.soapAction);
    SoapLog(QStringLiteral("SET_HTTP2 ") + url.toString());
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("text/xml; charset=utf-8"));
    request.setRawHeader("SOAPAction", '"' + selected.binding.soapAction.toUtf8() + '"');
    Q_EMIT waiting(name);
    const Fetched f = co_await fetch(nam_->post(request, envelope));
    lastAnswer_ = f.body;
    result.status = f.status;
    result.detail = f.detail;
    // These three statuses carry no usable body. For a timeout of 30000 ms the detail reads "no
    // answer within 30 s"; a cancel returns with no message.
    if (f.status == CallStatus::Cancelled || f.status == CallStatus::Timeout ||
        f.status == CallStatus::Transport) {
        SoapLog(QStringLiteral("SET_HTTP ERROR ") + f.detail);
        if (f.status == CallStatus::Timeout) {
            result.detail = QStringLiteral("no answer within %1 s").arg(settings_.timeoutMs / 1000);
            ui_.message(QStringLiteral("Unexpected HTTP TimeOut"));
        }
        co_return result;
    }
    const SoapEnvelope env =
        f.body.isEmpty() ? SoapEnvelope{} : readEnvelope(QByteArrayView(f.body));
    // A fault body that comes with any other status falls through to the HttpError branch below.
    if (env.fault && (f.httpStatus == 500 || f.httpStatus == 200)) {
        result.status = CallStatus::Fault;
        result.fault = *env.fault;
        result.detail = env.fault->string;
        SoapLog(QStringLiteral("SET_HTTP ERROR SER:") + QString::fromUtf8(maskedEnvelope));
        ui_.message(QStringLiteral("FaultCode:   %1\nFaultString: %2")
                        .arg(env.fault->code, env.fault->string));
        SoapLog(QStringLiteral("SET_HTTP ERROR Application: %1").arg(settings_.modelNumber));
        SoapLog(QStringLiteral("SET_HTTP ERROR Key:") + settings_.auth.appKey);
        SoapLog(QStringLiteral("SET_HTTP ERROR USer:") + settings_.auth.username);
        SoapLog(QStringLiteral("SET_HTTP ERROR PW:") + QString::fromLatin1(PasswordMask));
        SoapLog(QStringLiteral("SET_HTTP ERROR Version:") + settings_.auth.version);
        SoapLog(QStringLiteral("SET_HTTP ERROR Data:") + QString::fromUtf8(maskedEnvelope));
        writeFaultLog(*env.fault, maskedEnvelope);
        co_return result;
    }
    if (f.status != CallStatus::Ok) {
        // Only HttpError can reach this point; for example, a 404 gives "HTTP status 404".
        result.detail = QStringLiteral("HTTP status %1").arg(f.httpStatus);
        SoapLog(QStringLiteral("SET_HTTP ERROR ") + result.detail);
        co_return result;
    }
    if (!env.ok) {
        result.status = CallStatus::BadReply;
        result.detail = env.error.isEmpty() ? QStringLiteral("empty reply") : env.error;
        SoapLog(QStringLiteral("SET_HTTP ERROR ") + result.detail);
        co_return result;
    }
    SoapLog(QStringLiteral("SET_HTTP RESPONSE:") + QString::fromUtf8(f.body));
    // An output message "tns:getUserDataResponse" must match a response element named
    // getUserDataResponse, since the reader keeps local names. That element must also have a first
    // child, which is the returned value.
    if (env.method.name != withoutPrefix(selected.outputMessage) || !env.returned()) {
        result.status = CallStatus::Unexpected;
        result.detail =
            QStringLiteral("Unexpected Return:") + env.method.name + QStringLiteral(" - ") + name;
        ui_.message(result.detail);
        co_return result;
    }
    result.status = CallStatus::Ok;
    result.value = *env.returned();
    co_return result;
}

} // namespace uvo::rr
