#include "customers/frmScreenLanguage.h"

#include "data/EngineError.h"
#include "data/Recordset.h"

namespace {

const QString english = QStringLiteral("ENG");

// The English row's texts, the language left to be typed; none without an English row.
QVariantList englishTexts(data::Recordset &texts)
{
    const int language = texts.fieldPosition(QStringLiteral("Language"));
    for (int row = 0; row < texts.rowCount(); ++row) {
        if (texts.valueAt(row, language).toString().trimmed() == english) {
            QVariantList start;
            for (int column = 0; column < texts.FieldCount(); ++column) {
                start.append(column == language ? QVariant() : texts.valueAt(row, column));
            }
            return start;
        }
    }
    return {};
}

// A language has one row of texts: a new row needs its code, and no code stands twice.
void refuseSecondRowOfALanguage(data::Recordset &texts, const QVariantList &before,
                                const QVariantList &after)
{
    const int language = texts.fieldPosition(QStringLiteral("Language"));
    const QString code = after.value(language).toString().trimmed();
    if (code.isEmpty()) {
        if (before.isEmpty()) {
            throw data::EngineError(frmScreenLanguage::tr(
                "The new texts have no language: type its code in the Language column (such as "
                "DAN)."));
        }
        return;
    }
    if (!before.isEmpty() && before.value(language).toString().trimmed() == code) {
        return;
    }
    for (int row = 0; row < texts.rowCount(); ++row) {
        if (texts.valueAt(row, language).toString().trimmed() == code) {
            throw data::EngineError(frmScreenLanguage::tr("The language %1 has its texts "
                                                          "already, in another row: change them "
                                                          "there.")
                                        .arg(code));
        }
    }
}

// The grid's columns, as its header names them in the program's language.
[[maybe_unused]] constexpr const char *invoiceTextCaptions[] = {
    QT_TRANSLATE_NOOP("Columns", "Language"),
    QT_TRANSLATE_NOOP("Columns", "Invoice"),
    QT_TRANSLATE_NOOP("Columns", "To"),
    QT_TRANSLATE_NOOP("Columns", "InvoiceNo"),
    QT_TRANSLATE_NOOP("Columns", "Date"),
    QT_TRANSLATE_NOOP("Columns", "InvoiceDate"),
    QT_TRANSLATE_NOOP("Columns", "InvoiceDueDate"),
    QT_TRANSLATE_NOOP("Columns", "SumThisInvoice"),
    QT_TRANSLATE_NOOP("Columns", "SumTotalInvoice"),
    QT_TRANSLATE_NOOP("Columns", "MailSubject"),
    QT_TRANSLATE_NOOP("Columns", "MailText"),
    QT_TRANSLATE_NOOP("Columns", "QuoteMailSubject"),
    QT_TRANSLATE_NOOP("Columns", "QuoteMailText"),
    QT_TRANSLATE_NOOP("Columns", "CreditNote"),
    QT_TRANSLATE_NOOP("Columns", "CreditNoteFor"),
    QT_TRANSLATE_NOOP("Columns", "CreditNoteSetAgainst"),
    QT_TRANSLATE_NOOP("Columns", "ReminderHeading1"),
    QT_TRANSLATE_NOOP("Columns", "ReminderHeading2"),
    QT_TRANSLATE_NOOP("Columns", "ReminderHeading3"),
    QT_TRANSLATE_NOOP("Columns", "ReminderText1"),
    QT_TRANSLATE_NOOP("Columns", "ReminderText2"),
    QT_TRANSLATE_NOOP("Columns", "ReminderText3"),
    QT_TRANSLATE_NOOP("Columns", "ReminderOpenAmount"),
    QT_TRANSLATE_NOOP("Columns", "ReminderFee"),
    QT_TRANSLATE_NOOP("Columns", "ReminderNoFee"),
    QT_TRANSLATE_NOOP("Columns", "ReminderToPay"),
    QT_TRANSLATE_NOOP("Columns", "ReminderClosing"),
    QT_TRANSLATE_NOOP("Columns", "ReminderMailSubject"),
    QT_TRANSLATE_NOOP("Columns", "ReminderMailText"),
};

TableGridWindow::GridSettings screenLanguageSettings()
{
    TableGridWindow::GridSettings settings;
    // A file that cannot be read leaves the grid empty; the window opens all the same.
    settings.window
        = ChildWindow::Settings::form(QStringLiteral("frmScreenLanguage"),
                                      frmScreenLanguage::tr("Screen Language"), QSize(760, 360))
              .failingLoadTitled(QString())
              .onBlue();
    settings.recordSource = QStringLiteral("InvoiceText");
    settings.gridName = QStringLiteral("Grid1");
    settings.tabCaption = frmScreenLanguage::tr("Invoice Text");
    // A language is added in the new-row line: its code typed, it starts from the English
    // texts, to be typed over. The rows stay once made, as invoices name their language.
    settings.mayDeleteRows = false;
    settings.newRowStart = englishTexts;
    settings.companionWrite = refuseSecondRowOfALanguage;
    return settings;
}

} // namespace

frmScreenLanguage::frmScreenLanguage(Services &services, QWidget *parent)
    : TableGridWindow(services, screenLanguageSettings(), parent)
{
}
