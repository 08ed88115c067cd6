#pragma once

#include "data/RecurringPlans.h"

#include <QDialog>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;
class Services;

// The recurring plans: each customer's plan with its lines, period, first date and end, and
// whether its invoices are only drafted or issued at once; below, the invoices
// the chosen plan made. New, Save and Delete say what they did in the window and the status
// line; a plan typed and not saved is asked about before another is shown or the window
// closes; a refused plan stays as typed, the box at fault focused.
class frmRecurringPlans : public QDialog
{
    Q_OBJECT
public:
    frmRecurringPlans(Services &services, QWidget *parent = nullptr);
    ~frmRecurringPlans() override;

    // Shows the plan of that id, as choosing it in the list does.
    void showPlan(qint64 planId);
    // Whether the boxes hold something not saved.
    bool hasUnsavedChanges() const { return m_changed; }

protected:
    void done(int result) override;

private:
    void createControls();
    void fillPlanList(qint64 current);
    // Reads the plans again and shows the one of that id, its entry chosen.
    void showAnew(qint64 planId);
    void fillMadeList();
    void showPlanInBoxes(const data::RecurringPlan &plan);
    void clearBoxes();
    void updateEndBoxes();
    void markChanged();
    // The plan as typed; nothing, with the box at fault focused and told of, when a box holds
    // what cannot be read.
    std::optional<data::RecurringPlan> typedPlan();
    // Writes the plan typed; false when it was refused (it stays as typed).
    bool save();
    void remove();
    void startNew();
    void makeDueNow();
    // Asks what to do with a plan typed and not saved; false when the user stays with it.
    bool mayLeavePlan();
    void refuse(const QString &text, QWidget *box);
    void tell(const QString &text);
    // Tells what kept a list from being read, when anything did.
    void tellFailure(const QString &failure);
    void onPlanChosen(QListWidgetItem *item, QListWidgetItem *previous);
    void addLine();
    void deleteLine();

    Services &m_services;
    std::unique_ptr<data::RecurringPlanStore> m_store;
    QList<data::RecurringPlan> m_plans;
    qint64 m_shownId = 0;
    int m_shownPeriodsMade = 0;
    QVariant m_shownLicence;
    bool m_changed = false;
    bool m_filling = false;
    QString m_toldFailure;

    QListWidget *m_planList;
    QComboBox *m_customer;
    QLineEdit *m_title;
    QComboBox *m_period;
    QLineEdit *m_firstDate;
    QComboBox *m_end;
    QLineEdit *m_endCount;
    QLineEdit *m_endDate;
    QCheckBox *m_issue;
    QTableWidget *m_lines;
    QPushButton *m_addLine;
    QPushButton *m_deleteLine;
    QLabel *m_next;
    QTableWidget *m_made;
    QLabel *m_message;
    QPushButton *m_new;
    QPushButton *m_save;
    QPushButton *m_delete;
    QPushButton *m_makeDue;
    QPushButton *m_close;
};
