// Description parser: any text parses to some tables (maybe none), and every
// operation can be selected from them.
#include "import/operations.h"
#include "import/service_description.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const uvo::rr::ServiceDescription d = uvo::rr::ParseWSDL(text);
    for (int op = 0; op < uvo::rr::OperationCount; ++op)
        (void)uvo::rr::SelectOperation(d, op);
    return 0;
}
