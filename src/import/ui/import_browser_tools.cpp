/*
 * Provides the browser's side tools: copying the shown list to the clipboard, changing the
 * database endpoint and reconnecting, loading, saving and showing raw XML answers, building the
 * web address for "View", and the zip-code lookup. Both ways of showing XML, viewXml and showXml,
 * pass the bytes through indented, which rewrites a one-line answer with indentation or falls back
 * to the raw text. lookUpZipcode drives the same chooseCountry, chooseState and chooseCounty steps
 * the combo boxes start, awaiting each one so the next list is filled before it is searched.
 */
#include "import/ui/import_browser.h"

#include "document/interaction.h"
#include "import/ui/frm_dbase_loc.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace uvo::rr {

namespace {

// The service sends its answers on one line; the view shows them indented.
QString indented(const QByteArray& data) {
    QXmlStreamReader in(data);
    // Names and namespace declarations are shown as they came.
    in.setNamespaceProcessing(false);
    // Auto-formatting lets the writer add its own newlines and indentation; the whitespace-only
    // text the reader reports is dropped below so it does not mix with them.
    QString out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    while (!in.atEnd()) {
        in.readNext();
        if (in.isWhitespace()) continue;
        // Elements and attributes keep their prefixes as the service wrote them.
        if (in.isStartElement()) {
            writer.writeStartElement(in.qualifiedName().toString());
            for (const QXmlStreamAttribute& a : in.attributes())
                writer.writeAttribute(a.qualifiedName().toString(), a.value().toString());
        } else if (in.isEndElement()) {
            writer.writeEndElement();
        } else if (in.isCharacters()) {
            writer.writeCharacters(in.text().toString());
        } else {
            // Anything else, such as the XML declaration, comments, processing instructions or a
            // DTD, is copied token by token.
            writer.writeCurrentToken(in);
        }
    }
    // Not XML after all (a truncated answer, an HTML page): shown as it came.
    return in.hasError() ? QString::fromUtf8(data) : out;
}

} // namespace

// Copies the top-level rows of the tab in front as tab-separated cells, one row per CR LF line; a
// tab that is not a tree list copies nothing, and an empty list gives an empty text.
void ImportBrowser::list_CopyToClip() {
    QTreeWidget* list = qobject_cast<QTreeWidget*>(tabs->currentWidget());
    if (!list) return;
    QStringList lines;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->topLevelItem(i)->text(c);
        lines << cells.join(QLatin1Char('\t'));
    }
    ui_.setClipboardText(lines.join(QStringLiteral("\r\n")));
}

void ImportBrowser::settingsDialog() {
    FrmDBaseLoc dialog(dbaseIndex_, endpoint_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // On Accept the new endpoint is set and the typed user name and password go into the client's
    // settings before the reconnect starts.
    setEndpoint(dialog.dbaseIndex(), dialog.endpoint());
    client_->settings().auth.username = UNameTxt->text();
    client_->settings().auth.password = UPassTxt->text();
    // Runs on unawaited; setBusy inside Reload_DBase shows its progress on the status line.
    start(Reload_DBase());
}

// Marks the window busy while the client initialises, and clears busy once InitSoap returns.
QCoro::Task<> ImportBrowser::Reload_DBase() {
    setBusy(true, QStringLiteral("Wait connecting."));
    co_await client_->InitSoap();
    setBusy(false);
}

void ImportBrowser::loadXml() {
    const QString path =
        ui_.chooseOpenFile(QStringLiteral("Load XML File"),
                           QStringLiteral("XML (*.xml);;WSDL (*.wsdl);;Text (*.txt)"));
    // A cancelled chooser gives an empty path; a file that cannot be opened is dropped without a
    // message.
    if (path.isEmpty()) return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray data = f.readAll();
    // The file is read through once only to find out whether it is well-formed; its text reaches
    // the view only if no error turned up.
    QXmlStreamReader xml(data);
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError()) {
        ui_.message(QStringLiteral("Error occured when parsing the XML file\nError Code: %1\nLine "
                                   "Number: %2\nLine Position: %3\nReason: %4")
                        .arg(int(xml.error()))
                        .arg(xml.lineNumber())
                        .arg(xml.columnNumber())
                        .arg(xml.errorString()),
                    QStringLiteral("XML Parse Error"));
        return;
    }
    showXml(data);
}

void ImportBrowser::saveXml() {
    const QString path = ui_.chooseSaveFile(QStringLiteral("Save XML File"),
                                            QStringLiteral("XML (*.xml);;Text (*.txt)"));
    if (path.isEmpty()) return;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return;
    // Line endings are normalised in two passes: CR LF first becomes LF, then every LF becomes CR
    // LF, so "a\r\nb\nc" ends as "a\r\nb\r\nc" instead of gaining a second CR.
    QByteArray text = client_->lastAnswer();
    f.write(text.replace("\r\n", "\n").replace("\n", "\r\n"));
}

void ImportBrowser::viewXml(bool on) {
    // The text is taken afresh from the client's last answer each time the view is turned on;
    // turning it off only hides it.
    if (on) xmlView->setPlainText(indented(client_->lastAnswer()));
    xmlView->setVisible(on);
}

void ImportBrowser::showXml(const QByteArray& data) {
    xmlView->setPlainText(indented(data));
    // An action that is already checked emits no toggled signal, so the view is shown directly.
    if (viewXmlAction->isChecked())
        xmlView->show();
    else
        viewXmlAction->setChecked(true); // shows the view, with this text
}

// A system chosen in CboSystem wins: with Trunk Systems ticked its data 1234 gives
// .../db/sid/1234, with any other type .../db/aid/1234. Otherwise a county with ctid 7 gives
// .../db/browse/ctid/7; with neither the result is an invalid QUrl, which View ignores.
QUrl ImportBrowser::viewUrl() const {
    const QString site = QStringLiteral("https://www.radioreference.com/db/");
    const QVariant chosen = CboSystem->currentData();
    if (chosen.isValid())
        return QUrl(site +
                    (TypeOpt[0]->isChecked() ? QStringLiteral("sid/") : QStringLiteral("aid/")) +
                    chosen.toString());
    if (county_.ctid != 0) return QUrl(site + QStringLiteral("browse/ctid/%1").arg(county_.ctid));
    return {};
}

QCoro::Task<> ImportBrowser::lookUpZipcode() {
    // Does nothing before log-in or while another call is in flight.
    if (!loggedIn_ || busy_) co_return;
    // The validator admits digits and dots, so the text is read as a double and truncated:
    // "97401.9" gives 97401, while "" or "." give 0 and end the lookup.
    const int zip = int(ZipCodeTxt->text().toDouble());
    if (zip <= 0) co_return;
    setBusy(true, QStringLiteral("Wait retrieving data from database."));
    const auto info = co_await db_->getZipcodeInfo(zip);
    setBusy(false);
    // A missing answer and one whose state id is 0 both count as not found.
    if (!info || info->stid == 0) {
        zipInfo->clear();
        status(QStringLiteral("Zip code not found."));
        co_return;
    }
    zipInfo->setText(info->city + QStringLiteral("   Lat: ") + info->lat +
                     QStringLiteral("  Lon: ") + info->lon);
    // Country data 1 is the USA entry; chooseCountry is awaited so the state list is filled before
    // it is searched.
    const int usa = cmb_country->findData(1);
    cmb_country->setCurrentIndex(usa);
    co_await chooseCountry(usa);
    const int state = CboState->findData(info->stid);
    // A state or county not in the freshly filled list ends the walk at the last level that
    // matched.
    if (state < 0) co_return;
    CboState->setCurrentIndex(state);
    co_await chooseState(state);
    const int county = CboCounty->findData(info->ctid);
    if (county < 0) co_return;
    // setCurrentIndex does not emit activated, so each step is started here rather than by the
    // combo box's own connection.
    CboCounty->setCurrentIndex(county);
    co_await chooseCounty(county);
}

} // namespace uvo::rr
