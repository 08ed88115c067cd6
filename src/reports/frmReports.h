#pragma once

#include "app/ChildWindow.h"

#include <memory>

class PdfCopy;
class QAbstractButton;
class QTabWidget;
class ReceivablesPage;
class ReportPage;
class ReportStore;
class RevenuePage;
class UnbilledHoursPage;
class VatPage;

// The reports: what the business invoiced and was paid (Revenue), the VAT of a quarter or month
// with the EC sales list (VAT), what the customers owe by age (Receivables) and the hours not
// billed yet (Unbilled Hours, whence a new invoice of them is started), each on a page of its
// own, read from the issued invoices, credit notes, payments and hours. Export writes the shown
// report's table as CSV, or its chart as PNG or SVG.
class frmReports : public ChildWindow
{
    Q_OBJECT
public:
    // Made with ChildWindow::create, which alone destroys it.
    explicit frmReports(Services &services, QWidget *parent = nullptr);
    ~frmReports() override;

    RevenuePage *revenuePage() const { return m_revenuePage; }
    VatPage *vatPage() const { return m_vatPage; }
    ReceivablesPage *receivablesPage() const { return m_receivablesPage; }
    UnbilledHoursPage *unbilledHoursPage() const { return m_unbilledHoursPage; }
    // The shown page.
    ReportPage *shownPage() const;
    // Writes the shown report into the file, by its ending (.csv, .png, .svg); an empty text
    // when it was written, else why not.
    QString exportTo(const QString &file);
    // Writes the shown report as an ODF document in the documents folder and starts its PDF
    // copy; returns the document's path, or empty when it could not be written (the reason
    // was shown).
    QString printShown();
    PdfCopy &pdfCopy() const { return *m_pdfCopy; }

protected:
    void loadData() override;
    void activate() override;
    void unloadData() override;

private:
    void onBtnExportClick();
    void onBtnPrintClick();
    QString writeChartPicture(const QString &file, bool vector);
    QList<ReportPage *> pages() const;

    std::unique_ptr<ReportStore> m_store;
    bool m_firstActivation = true;
    QTabWidget *m_pages = nullptr; // tabReports
    RevenuePage *m_revenuePage = nullptr;
    VatPage *m_vatPage = nullptr;
    ReceivablesPage *m_receivablesPage = nullptr;
    UnbilledHoursPage *m_unbilledHoursPage = nullptr;
    QAbstractButton *m_exportButton = nullptr; // btnExport
    QAbstractButton *m_printButton = nullptr; // btnPrint
    PdfCopy *m_pdfCopy = nullptr;
    QAbstractButton *m_closeButton = nullptr; // btnClose
};
