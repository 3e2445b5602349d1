// Reply reader: any bytes, read as an envelope and then as every record list,
// must neither crash nor hang; and the quick path must read what
// QXmlStreamReader reads, and refuse what it refuses.
#include "import/records.h"
#include "import/soap_node.h"

#include <cstdint>
#include <cstdlib>

namespace {
bool same(const uvo::rr::SoapNode& a, const uvo::rr::SoapNode& b) {
    if (a.name != b.name || a.type != b.type || a.text != b.text || a.nil != b.nil ||
        a.children.size() != b.children.size())
        return false;
    for (size_t i = 0; i < a.children.size(); ++i)
        if (!same(a.children[i], b.children[i])) return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const uvo::rr::SoapEnvelope env =
        uvo::rr::readEnvelope(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    const uvo::rr::SoapEnvelope general = uvo::rr::readEnvelope(
        QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), false);
    if (env.ok != general.ok || (env.ok && !same(env.method, general.method))) std::abort();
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
