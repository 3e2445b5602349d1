#pragma once
// The database operations the import makes, each one call of the client read
// into its records, and the lookup tables loaded at log-in.

#include "import/records.h"
#include "import/soap_client.h"

#include <QCoroTask>
#include <optional>

namespace uvo::rr {

// Everything read for one trunk system.
struct SystemData {
    int sid = 0;
    TrsDetails details;
    std::vector<TrsSite> sites;
    std::vector<TgCat> cats;
    std::vector<std::vector<Talkgroup>> talkgroups; // per category, in the order of cats
};

struct Lookups {
    std::vector<TagDef> tags;
    std::vector<ModeDef> modes;
    std::vector<TrsTypeDef> types;
    std::vector<TrsFlavorDef> flavors;
    std::vector<TrsVoiceDef> voices;
    [[nodiscard]] QString typeName(int sType) const;
    [[nodiscard]] QString flavorName(int sType, int sFlavor) const;
    [[nodiscard]] QString voiceName(int sType, int sVoice) const;
    [[nodiscard]] QString modeName(int mode) const;
};

class Database {
  public:
    explicit Database(SoapClient& client) : client_(client) {}

    [[nodiscard]] SoapClient& client() { return client_; }
    [[nodiscard]] const Lookups& lookups() const { return lookups_; }
    // How the last call ended (the command line reports it).
    [[nodiscard]] const CallResult& last() const { return last_; }

    QCoro::Task<std::optional<UserData>> getUserData();
    // getTrsFlavor, getTrsType, getTrsVoice, getMode and getTag, all with 0.
    QCoro::Task<bool> loadLookups();
    QCoro::Task<std::optional<CountryInfo>> getCountryInfo(int coid);
    QCoro::Task<std::optional<StateInfo>> getStateInfo(int stid);
    QCoro::Task<std::optional<CountyInfo>> getCountyInfo(int ctid);
    QCoro::Task<std::optional<AgencyInfo>> getAgencyInfo(int aid);
    QCoro::Task<std::optional<std::vector<ConvFreq>>> getSubcatFreqs(int scid);
    QCoro::Task<std::optional<ZipcodeInfo>> getZipcodeInfo(int zipcode);
    // getTrsSites, getTrsDetails, getTrsTalkgroupCats, then getTrsTalkgroups
    // for each category.
    QCoro::Task<std::optional<SystemData>> getSystem(int sid);

  private:
    QCoro::Task<std::optional<SoapNode>> value(Op op, Parameters params);

    SoapClient& client_;
    Lookups lookups_;
    CallResult last_;
};

} // namespace uvo::rr
