#pragma once
// The local endpoint: a small HTTP server that speaks like the service. GET
// /soap2/?wsdl&v=9 gives the service description; POST /soap2/index.php
// answers every operation the import calls from the fixture data (or, with a
// data folder, from "<operation>-<first parameter>.xml" files found there).
// A wrong password answers the service's AUTH fault; a request that is not a
// SOAP call answers HTTP 500 with an empty body.

#include "import/fixture_data.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;

namespace uvo::rr {

class LocalEndpoint : public QObject {
    Q_OBJECT
  public:
    explicit LocalEndpoint(QObject* parent = nullptr);
    ~LocalEndpoint() override;

    // Listens on 127.0.0.1:`port` (0: any free port); returns the port, 0 on failure.
    [[nodiscard]] quint16 listen(quint16 port = 0);
    [[nodiscard]] QString baseUrl() const; // "http://127.0.0.1:<port>/soap2/"
    void setDataFolder(const QString& folder) { dataFolder_ = folder; }
    [[nodiscard]] int requestCount() const { return requests_; }

    // The description served (its location is `base` + "index.php").
    [[nodiscard]] static QByteArray serviceDescription(const QString& base);
    // The reply to one request body: HTTP status and bytes.
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/xml; charset=utf-8";
    };
    [[nodiscard]] Reply answer(const QByteArray& request) const;

  private:
    std::unique_ptr<QHttpServer> server_;
    quint16 port_ = 0;
    QString dataFolder_;
    int requests_ = 0;
};

} // namespace uvo::rr
