#include "snippets/frmCodeType.h"

#include "snippets/SnippetStore.h"

namespace {

// The grid's column, as its header names it in the program's language.
[[maybe_unused]] constexpr const char *codeTypeCaption = QT_TRANSLATE_NOOP("Columns", "CodeType");

TableGridWindow::GridSettings codeTypeSettings()
{
    TableGridWindow::GridSettings settings = TableGridWindow::cornerGrid(
        QStringLiteral("frmCodeType"), frmCodeType::tr("Code Types"), QStringLiteral("CodeType"),
        QStringLiteral("DBGrid1"), QSize(360, 320));
    settings.window.loadFailureTitle = frmCodeType::tr("Form Load");
    // As for projects: a rename goes to the snippets of the type in the same transaction, and a
    // type that snippets use is not deleted.
    settings.companionWrite = &SnippetStore::carryRename;
    settings.refusalToDelete = [](data::Recordset &codeTypes, int row) {
        const int key = codeTypes.fieldPosition(QStringLiteral("CodeType"));
        return SnippetStore::refusalToDelete(codeTypes.connection(),
                                             codeTypes.valueAt(row, key).toString());
    };
    return settings;
}

} // namespace

frmCodeType::frmCodeType(Services &services, QWidget *parent)
    : TableGridWindow(services, codeTypeSettings(), parent)
{
}
