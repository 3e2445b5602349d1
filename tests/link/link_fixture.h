#pragma once
// Transfers against the fake port and the simulated scanner, on the test clock.

#include "document/image_codec.h"
#include "link/fake_port.h"
#include "link/scanner_simulator.h"
#include "link/transfer.h"

#include <QTemporaryDir>
#include <QCoroTask>

namespace uvo::link::test {

// An image whose every line differs, so a line out of place shows.
inline LineData sampleImage(ImageModel model) {
    LineData d;
    codec::buildBlankImage(d, model);
    for (int i = 0; i < codec::lineCount(model); ++i)
        for (int j = 0; j < 64; j += 7)
            d.line[i][j] = char((i * 13 + j) & 0xFF);
    return d;
}

struct Bench {
    TestClock clock;
    FakePort port{clock};
    Transfer transfer{port, clock};
    std::unique_ptr<ScannerSimulator> scanner;
    QTemporaryDir backups;

    // Puts a simulated scanner on the fake's far end.
    void attach(ImageModel model, SimulatorFaultSpec fault = {}, const LineData* image = nullptr) {
        SimulatorOptions o;
        o.model = model;
        o.fast = true;
        o.fault = fault;
        scanner = std::make_unique<ScannerSimulator>(clock, o, image ? *image : sampleImage(model));
        port.onWrite = [this](const QByteArray& b) { scanner->receive(b); };
        QObject::connect(scanner.get(), &ScannerSimulator::send, &port, &FakePort::feed);
    }
    TransferOptions options(ImageModel model) const {
        TransferOptions o;
        o.device = QStringLiteral("/dev/ttyUSB0");
        o.model = model;
        o.backupFolder = backups.path();
        return o;
    }
    TransferResult download(ImageModel model) {
        return QCoro::waitFor(transfer.download(options(model)));
    }
    TransferResult upload(const LineData& lines, ImageModel model, bool turbo = true) {
        TransferOptions o = options(model);
        o.turboload = turbo;
        return QCoro::waitFor(transfer.upload(lines, o));
    }
};

} // namespace uvo::link::test
