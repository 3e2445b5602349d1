// Reply reader: any bytes, read as an envelope and then as every record list,
// must neither crash nor hang.
#include "import/records.h"
#include "import/soap_node.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const uvo::rr::SoapEnvelope env =
        uvo::rr::readEnvelope(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!env.ok || !env.returned()) return 0;
    const uvo::rr::SoapNode& v = *env.returned();
    (void)uvo::rr::readTalkgroups(v);
    (void)uvo::rr::readTrsSites(v);
    (void)uvo::rr::readTrsDetails(v);
    (void)uvo::rr::readConvFreqs(v);
    (void)uvo::rr::readCountyInfo(v);
    (void)uvo::rr::readStateInfo(v);
    return 0;
}
