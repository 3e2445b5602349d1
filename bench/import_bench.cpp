// RadioReference import: reading the largest talkgroup reply, converting a
// full system into a bank, and logging in against the local endpoint.
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "import/conversion.h"
#include "import/database.h"
#include "import/local_endpoint.h"
#include "import/wire_writer.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace uvo;
using namespace uvo::rr;

// The reply is built once before the loop. Each timed pass parses the envelope and then reads the
// talkgroup list from its returned node.
static void BM_ReadTalkgroupReply(benchmark::State& state) {
    const QByteArray reply =
        wire::listResponse(QStringLiteral("getTrsTalkgroups"), "Talkgroup",
                           fixtureTalkgroups(1, 16, 1793), wire::writeTalkgroup);
    for (auto _ : state) {
        const SoapEnvelope env = readEnvelope(reply);
        benchmark::DoNotOptimize(readTalkgroups(*env.returned()));
    }
    // Records the reply's size next to the timing, so the result can be read per byte.
    state.counters["bytes"] = double(reply.size());
}
BENCHMARK(BM_ReadTalkgroupReply)->Unit(benchmark::kMillisecond);

static void BM_ConvertSystem(benchmark::State& state) {
    // The import data is prepared once. Each pass starts from fresh ImportOptions and runs
    // create_site96 and then create_data96 on the same document.
    const FixtureSystem& s = fixtureData().systems.value(fixture::Motorola);
    const TrunkImport t = trunkImport(s.details, s.sites, s.talkgroups, QStringLiteral("Motorola"),
                                      QStringLiteral("Type I"));
    ScriptedInteraction ui;
    ScannerDocument doc;
    for (auto _ : state) {
        ImportOptions o;
        create_site96(doc, o, t);
        create_data96(doc, o, t, ui);
    }
}
BENCHMARK(BM_ConvertSystem)->Unit(benchmark::kMillisecond);

static void BM_LogIn(benchmark::State& state) {
    // Port 0 lets the system pick a free port; baseUrl() then carries that port to every client
    // below.
    LocalEndpoint endpoint;
    (void)endpoint.listen(0);
    QTemporaryDir dir;
    for (auto _ : state) {
        // Each pass builds a new client and Database, so every iteration is a full log-in from
        // nothing. Only the data folder is shared across passes.
        ScriptedInteraction ui;
        SoapClient client(ui);
        client.settings().endpoint = endpoint.baseUrl();
        client.settings().DBaseIndex = 1;
        client.settings().dataFolder = dir.path();
        client.settings().auth.username = fixtureData().username;
        client.settings().auth.password = fixtureData().password;
        Database db(client);
        // waitFor runs the coroutine to its end. The three steps run in order, and the first
        // failure ends it with false. Success means country 1's info came back with a value.
        const bool ok = QCoro::waitFor([&]() -> QCoro::Task<bool> {
            if (!co_await client.InitSoap()) co_return false;
            if (!co_await db.loadLookups()) co_return false;
            co_return (co_await db.getCountryInfo(1)).has_value();
        }());
        if (!ok) state.SkipWithError("log-in failed");
    }
}
BENCHMARK(BM_LogIn)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
