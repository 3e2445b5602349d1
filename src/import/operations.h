#pragma once
// The service's operations by number (the argument of SelectOperation), the
// parameters each called one sends, the account block every call ends with,
// and the envelope builder.

#include "import/service_description.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace uvo::rr {

enum class Op : int {
    getTrsTalkgroups = 0,
    getTrsTalkgroupCats = 1,
    getTrsDetails = 2,
    getTrsSites = 4,
    getTag = 7,
    getMode = 8,
    getTrsType = 9,
    getTrsFlavor = 10,
    getTrsVoice = 11,
    getCountryInfo = 13,
    getStateInfo = 14,
    getCountyInfo = 15,
    getAgencyInfo = 16,
    getSubcatFreqs = 17,
    getZipcodeInfo = 24,
    getUserData = 28,
};
inline constexpr int OperationCount = 30;

// "" outside 0..29.
[[nodiscard]] QString operationName(int number);
[[nodiscard]] inline QString operationName(Op op) {
    return operationName(int(op));
}
// The parameter names of a called operation, in order (authInfo not included).
[[nodiscard]] QStringList operationParameters(Op op);

inline constexpr const char* DefaultAppKey = "40517296";
inline constexpr const char* InterfaceVersion = "9";
// What logs show in place of the password.
inline constexpr const char* PasswordMask = "********";

struct AuthInfo {
    QString username;
    QString password;
    QString appKey = QString::fromLatin1(DefaultAppKey);
    QString version = QString::fromLatin1(InterfaceVersion);
};

using Parameters = std::vector<std::pair<QString, qint32>>;

// The request for `call`: a SOAP 1.1 RPC/encoded envelope whose body holds
// one element named after the input message (prefix dropped) in `ns`, the
// parameters as xsd:int in their order and authInfo last. `maskPassword`
// writes the mask instead of the password (for the logs).
[[nodiscard]] QByteArray buildEnvelope(const SoapCall& call, const QString& ns,
                                       const Parameters& params, const AuthInfo& auth,
                                       bool maskPassword = false);

} // namespace uvo::rr
