#include "app/RecordGrid.h"

#include "data/RecordsetTableModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTimer>

RecordGrid::RecordGrid(QWidget *parent)
    : QTableView(parent)
{
    setTabKeyNavigation(false); // Tab goes to the next control, arrows between cells
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setDefaultSectionSize(22);
    verticalHeader()->setMinimumWidth(24);
    setAlternatingRowColors(true);
}

void RecordGrid::setRecordModel(data::RecordsetTableModel *model)
{
    m_model = model;
    setModel(model);
    // A row is written when the user leaves it.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &RecordGrid::onCurrentRowChanged);
}

void RecordGrid::onCurrentRowChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (!m_model || !previous.isValid() || previous.row() != m_model->pendingRow()
        || current.row() == previous.row()) {
        return;
    }
    if (!m_model->commitPendingRow()) {
        // Back to the refused row once the selection model has finished this move.
        QTimer::singleShot(0, this, &RecordGrid::showRefusedCell);
    }
}

void RecordGrid::showRefusedCell()
{
    if (m_model && m_model->pendingRow() >= 0) {
        setCurrentIndex(m_model->index(m_model->pendingRow(), m_model->refusedColumn()));
        setFocus(Qt::OtherFocusReason);
    }
}

void RecordGrid::commitOpenEditor()
{
    // An open editor is the index widget of the current cell while it is open.
    if (state() != QAbstractItemView::EditingState) {
        return;
    }
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool RecordGrid::commitPendingRow()
{
    commitOpenEditor();
    if (!m_model || m_model->commitPendingRow()) {
        return true;
    }
    showRefusedCell();
    return false;
}

bool RecordGrid::commitNewRowAndGoOn()
{
    const QModelIndex current = currentIndex();
    if (!m_model || !current.isValid() || !m_model->isNewRowLine(current.row())
        || m_model->pendingRow() != current.row()) {
        return false;
    }
    if (commitPendingRow()) {
        setCurrentIndex(m_model->index(current.row() + 1, 0));
    }
    return true;
}

void RecordGrid::focusInEvent(QFocusEvent *event)
{
    const QScopedValueRollback<bool> taking(m_takingFocus, true);
    QTableView::focusInEvent(event);
}

void RecordGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    m_cellChosen = current.isValid() && !m_takingFocus;
}

bool RecordGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (trigger == QAbstractItemView::AnyKeyPressed && !m_cellChosen) {
        return false;
    }
    return QTableView::edit(index, trigger, event);
}

void RecordGrid::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Keys typed before a cell is chosen neither open the cell the grid took on getting the
    // focus nor move to a row that starts with them.
    if (!m_cellChosen && !event->text().isEmpty() && event->text().front().isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape && m_model && m_model->hasPendingEdits()) {
        m_model->revert();
        event->accept();
        return;
    }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && m_model && m_model->hasPendingEdits()
        && state() != QAbstractItemView::EditingState
        && !m_model->isNewRowLine(currentIndex().row())) {
        // Enter on a changed row confirms it: the row is written without leaving it, which is
        // the only way in a grid of one row that offers no new-row line.
        commitPendingRow();
        event->accept();
        return;
    }
    if ((enter || key == Qt::Key_Down) && event->modifiers() == Qt::NoModifier && m_model
        && m_model->isNewRowLine(currentIndex().row())) {
        if (enter && state() == QAbstractItemView::EditingState) {
            // Enter in an open editor arrives here too; its delegate hands the text over and
            // closes the editor in a queued call, after which the row is written.
            QMetaObject::invokeMethod(
                this, [this] { commitNewRowAndGoOn(); }, Qt::QueuedConnection);
            event->accept();
            return;
        }
        // Down in an open editor of the new-row line arrives here: its text goes first.
        commitOpenEditor();
        if (commitNewRowAndGoOn()) {
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}
