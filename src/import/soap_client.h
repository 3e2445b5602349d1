#pragma once
// The SOAP client underneath every database call: it fetches the service
// description (and keeps a copy of it), picks the operation, builds the
// envelope with the account block, posts it and checks what comes back.
//
// Unlike a blocking SOAP library, every call is a coroutine with a time-out
// (30 s) that the window can cancel; the HTTP status is tested before a body
// is read (a 500 carrying a SOAP fault is read as the fault). Plain HTTP is
// used only towards a loopback endpoint. The password never reaches a log:
// the lines and envelopes that would carry it show a mask instead.

#include "import/operations.h"
#include "import/service_description.h"
#include "import/soap_node.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace uvo {
class Interaction;
}

namespace uvo::rr {

inline constexpr const char* ServiceEndpoint = "https://api.radioreference.com/soap2/";
inline constexpr const char* LocalEndpointDefault = "http://127.0.0.1:9000/soap2/";

enum class CallStatus {
    Ok,
    Fault,
    Transport,
    Timeout,
    Cancelled,
    HttpError,
    BadReply,
    Unexpected,
    Refused
};

struct CallResult {
    CallStatus status = CallStatus::Transport;
    QString detail; // for logs and the command line
    SoapFault fault;
    SoapNode value; // the returned value (the <return> element)
    [[nodiscard]] bool ok() const { return status == CallStatus::Ok; }
};

struct ClientSettings {
    QString endpoint = QString::fromLatin1(ServiceEndpoint); // ends in "/soap2/"
    int DBaseIndex = 0;                                      // 0 the service, 1 a local endpoint
    AuthInfo auth;
    QString dataFolder; // the description copy and faultlog.txt
    QString logFile;    // soaplog.txt
    bool debug = false; // the log is written only while set
    int timeoutMs = 30000;
    int modelNumber = 96;
};

// The folders the client writes to by default.
[[nodiscard]] QString defaultDataFolder();
[[nodiscard]] QString defaultLogFile();
// True when `endpoint` may be used: HTTPS anywhere, HTTP only to a loopback host.
[[nodiscard]] bool transportAllowed(const QUrl& endpoint);

class SoapClient : public QObject {
    Q_OBJECT
  public:
    explicit SoapClient(Interaction& ui, QObject* parent = nullptr);
    ~SoapClient() override;

    [[nodiscard]] ClientSettings& settings() { return settings_; }
    [[nodiscard]] const ServiceDescription& description() const { return wsdl_; }
    [[nodiscard]] bool initialised() const { return !wsdl_.empty(); }
    // Drops the description (the endpoint changed); the next log-in fetches it again.
    void forget() { wsdl_ = {}; }
    // The last description or reply text received (the XML tools show it).
    [[nodiscard]] const QByteArray& lastAnswer() const { return lastAnswer_; }
    [[nodiscard]] QString descriptionCopyPath() const;

    // Fetches and parses the description; false (after telling the user) when
    // it could not be had.
    QCoro::Task<bool> InitSoap();
    // One operation: SelectOperation, envelope, POST, response check.
    QCoro::Task<CallResult> call(Op op, Parameters params);
    // Ends the request in flight; its call returns Cancelled.
    void cancel();
    [[nodiscard]] bool busy() const { return !current_.isNull(); }

    void SoapLog(const QString& text, bool deleteFlag = false);

  Q_SIGNALS:
    void waiting(const QString& what);

  private:
    struct Fetched {
        CallStatus status = CallStatus::Transport;
        int httpStatus = 0;
        QByteArray body;
        QString detail;
        int errorCode = 0;
    };
    QCoro::Task<Fetched> fetch(QNetworkReply* reply);
    void writeFaultLog(const SoapFault& fault, const QByteArray& maskedEnvelope);
    [[nodiscard]] QString masked(const QString& text) const;

    Interaction& ui_;
    ClientSettings settings_;
    ServiceDescription wsdl_;
    QNetworkAccessManager* nam_ = nullptr;
    QPointer<QNetworkReply> current_;
    bool cancelled_ = false;
    QByteArray lastAnswer_;
};

} // namespace uvo::rr
