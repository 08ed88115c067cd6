#include "app/PdfCopy.h"

#include "app/Services.h"
#include "office/PdfConversion.h"

#include <QDir>
#include <QProgressDialog>

#include <utility>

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
    // A document printed while the copy of the one before is made waits for its turn.
    if (isRunning()) {
        m_waiting = { documentPath, what };
        return;
    }
    m_what = what;
    m_documentPath = documentPath;
    m_lastPdf.clear();
    if (!m_conversion->start(documentPath)) {
        const QString shown = QDir::toNativeSeparators(documentPath);
        m_services.messageBox(
            m_window, m_title,
            QStringLiteral("The %1 was written to\n%2\n\nNo PDF copy was made: %3 Install "
                           "LibreOffice Writer to get a PDF copy beside every %1.")
                .arg(what, shown, m_conversion->lastError()),
            QMessageBox::Information);
        emit done(QString());
        return;
    }
    delete m_progress;
    m_progress = new QProgressDialog(QStringLiteral("Making a PDF copy of the %1…").arg(what),
                                     QStringLiteral("Cancel"), 0, 0, m_window);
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
    m_lastPdf = pdfPath;
    if (pdfPath.isEmpty()) {
        m_services.showStatus(QStringLiteral("The %1 was written to %2; no PDF copy was made: %3")
                                  .arg(m_what, QDir::toNativeSeparators(m_documentPath), note));
    } else {
        m_services.showStatus(QStringLiteral("The %1 was written to %2, its PDF copy to %3.")
                                  .arg(m_what, QDir::toNativeSeparators(m_documentPath),
                                       QDir::toNativeSeparators(pdfPath)));
    }
    emit done(pdfPath);
    if (!m_waiting.first.isEmpty()) {
        const std::pair<QString, QString> next = std::exchange(m_waiting, {});
        make(next.first, next.second);
    }
}
