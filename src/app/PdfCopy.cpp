#include "app/PdfCopy.h"

#include "app/Services.h"
#include "office/PdfConversion.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

PdfCopy::PdfCopy(Services &services, QWidget *window, const QString &title)
    : QObject(window)
    , m_services(services)
    , m_window(window)
    , m_title(title)
    , m_conversion(new office::PdfConversion(this))
{
    connect(m_conversion, &office::PdfConversion::finished, this,
            [this](const QString &pdfPath) { finish(pdfPath, QString()); });
    connect(m_conversion, &office::PdfConversion::failed, this,
            [this](const QString &reason) { finish(QString(), reason); });
}

PdfCopy::~PdfCopy()
{
    // A window closed while its copy is made: the conversion ends with it and reports nothing.
    m_conversion->disconnect(this);
    delete m_progress;
}

bool PdfCopy::isRunning() const
{
    return m_conversion->isRunning();
}

void PdfCopy::make(const QString &documentPath, const QString &what)
{
    make(Request { documentPath, what, office::PdfConversion::Kind::Plain, {} });
}

void PdfCopy::make(const Request &request)
{
    // A document printed while the copy of the one before is made waits for its turn; each
    // gets its copy, however many are printed meanwhile.
    if (isRunning()) {
        m_waiting.append(request);
        return;
    }
    m_request = request;
    m_lastPdf.clear();
    if (!m_conversion->start(request.documentPath, request.kind)) {
        const QString shown = QDir::toNativeSeparators(request.documentPath);
        m_services.messageBox(
            m_window, m_title,
            tr("The %1 was written to\n%2\n\nNo PDF copy was made: %3 Install LibreOffice "
               "Writer to get a PDF copy beside every %1.")
                .arg(request.what, shown, m_conversion->lastError()),
            QMessageBox::Information);
        finish(QString(), m_conversion->lastError());
        return;
    }
    delete m_progress;
    m_progress = new QProgressDialog(tr("Making a PDF copy of the %1…").arg(request.what),
                                     tr("Cancel"), 0, 0, m_window);
    m_progress->setWindowTitle(m_title);
    m_progress->setWindowModality(Qt::NonModal);
    m_progress->setMinimumDuration(0);
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    connect(m_progress, &QProgressDialog::canceled, m_conversion, &office::PdfConversion::cancel);
    m_progress->show();
}

void PdfCopy::finish(const QString &pdfPath, const QString &note)
{
    if (m_progress) {
        m_progress->hide();
        m_progress->deleteLater();
    }
    // Whoever hears of the copy gets it as it is meant to be, with what follows done.
    const QString after = m_request.after ? m_request.after(pdfPath) : QString();
    m_lastPdf = pdfPath;
    const QString document = QDir::toNativeSeparators(m_request.documentPath);
    QString status = pdfPath.isEmpty()
        ? tr("The %1 was written to %2; no PDF copy was made: %3")
              .arg(m_request.what, document, note)
        : tr("The %1 was written to %2, its PDF copy to %3.")
              .arg(m_request.what, document, QDir::toNativeSeparators(pdfPath));
    // What followed leads, so that the narrow status line shows it before the paths.
    if (!after.isEmpty()) {
        status.prepend(after + QLatin1Char(' '));
    }
    m_services.showStatus(status, QFileInfo(m_request.documentPath).absolutePath());
    emit done(pdfPath);
    if (!m_waiting.isEmpty()) {
        make(m_waiting.takeFirst());
    }
}
