/*
 * Draws five small flags in memory and stores them as PNG bytes in the Country rows of an existing
 * database, then adds a payment term, two customers and a licence for each. The drawing helpers
 * return plain images, and pngBytes turns each into the value bound to an UPDATE. newdb.cpp calls
 * this after writeNewDatabase has made the file, since the updates need country rows to be there
 * already.
 */
#include "DemoFlags.h"

#include "data/Database.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace {

// The drawing code also holds fixed pixel values, such as the cross centre at 22 and the pen
// widths, so a new size means revising those too.
constexpr int FlagWidth = 60;
constexpr int FlagHeight = 40;

// The format is named because a buffer has no file suffix to tell it from.
QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A Nordic cross flag: the cross stands left of the middle; an outline colour gives the
// bordered cross of Norway.
QImage nordicCross(const QColor &field, const QColor &cross, const QColor &outline = QColor())
{
    QImage flag(FlagWidth, FlagHeight, QImage::Format_RGB32);
    flag.fill(field);
    QPainter painter(&flag);
    const auto drawCross = [&](const QColor &colour, int thickness) {
        // The upright bar is centred on column 22: a thickness of 10 covers columns 17 to 26, one
        // of 4 covers 20 to 23.
        const int left = 22 - thickness / 2;
        const int top = FlagHeight / 2 - thickness / 2;
        painter.fillRect(left, 0, thickness, FlagHeight, colour);
        painter.fillRect(0, top, FlagWidth, thickness, colour);
    };
    // The wide outline goes first and the cross over it, leaving 3 pixels of outline on either
    // side. A default QColor is invalid and so selects the plain cross.
    if (outline.isValid()) {
        drawCross(outline, 10);
        drawCross(cross, 4);
    } else {
        drawCross(cross, 6);
    }
    return flag;
}

QImage horizontalStripes(const QList<QColor> &stripes)
{
    QImage flag(FlagWidth, FlagHeight, QImage::Format_RGB32);
    QPainter painter(&flag);
    // Three stripes give 40 / 3 = 13 rows each, starting at 0, 13 and 26. The extra row of each
    // fill is painted over by the next stripe; for the last it reaches row 39, which would
    // otherwise stay unset. The list must not be empty, since its size is the divisor.
    const int height = FlagHeight / int(stripes.size());
    for (int index = 0; index < stripes.size(); ++index) {
        painter.fillRect(0, index * height, FlagWidth, height + 1, stripes[index]);
    }
    return flag;
}

// A simplified Union Flag: diagonals and the bordered cross on blue.
QImage unionFlag()
{
    QImage flag(FlagWidth, FlagHeight, QImage::Format_RGB32);
    flag.fill(QColor(1, 33, 105));
    QPainter painter(&flag);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 8));
    painter.drawLine(0, 0, FlagWidth, FlagHeight);
    painter.drawLine(0, FlagHeight, FlagWidth, 0);
    painter.setPen(QPen(QColor(200, 16, 46), 3));
    painter.drawLine(0, 0, FlagWidth, FlagHeight);
    painter.drawLine(0, FlagHeight, FlagWidth, 0);
    // Both white bars come before the red ones, or the second white bar would cut the red upright.
    // White covers columns 23 to 36 and red 26 to 33, which leaves a 3 pixel border.
    painter.fillRect(FlagWidth / 2 - 7, 0, 14, FlagHeight, Qt::white);
    painter.fillRect(0, FlagHeight / 2 - 7, FlagWidth, 14, Qt::white);
    painter.fillRect(FlagWidth / 2 - 4, 0, 8, FlagHeight, QColor(200, 16, 46));
    painter.fillRect(0, FlagHeight / 2 - 4, FlagWidth, 8, QColor(200, 16, 46));
    return flag;
}

} // namespace

void addCustomerDemoRows(const QString &file)
{
    auto database = data::Database::OpenDatabase(file);
    const QColor red(200, 16, 46);
    const QList<QPair<QString, QImage>> flags = {
        { QStringLiteral("United Kingdom"), unionFlag() },
        { QStringLiteral("Germany"),
          horizontalStripes({ Qt::black, QColor(221, 0, 0), QColor(255, 206, 0) }) },
        { QStringLiteral("Denmark"), nordicCross(red, Qt::white) },
        { QStringLiteral("Norway"), nordicCross(red, QColor(0, 32, 91), Qt::white) },
        { QStringLiteral("Sweden"), nordicCross(QColor(0, 106, 167), QColor(254, 204, 0)) },
    };
    database->transaction([&] {
        for (const auto &[country, flag] : flags) {
            database->execute(
                QStringLiteral("UPDATE Country SET CountryFlag = ? WHERE Country = ?"),
                { pngBytes(flag), country });
        }
        // Goes in before the customers because the first of them names this term.
        database->execute(
            QStringLiteral("INSERT INTO Payment (Payment, PaymentDays) VALUES (?, ?)"),
            { QStringLiteral("Net 60 days"), 60 });
        const QList<QVariantList> customers = {
            { QStringLiteral("Göta Kanal Marina"), QStringLiteral("Slussvägen 1"),
              QStringLiteral("59146"), QStringLiteral("Motala"), QStringLiteral("Sweden"),
              QStringLiteral("+46"), QStringLiteral("141 20 20 20"),
              QStringLiteral("hamn@gotakanal.example"), QStringLiteral("gotakanal.example"),
              QStringLiteral("Karin Berg"), true, true, QStringLiteral("Net 60 days"),
              QStringLiteral("SWE") },
            { QStringLiteral("O'Brien \"Harbour\" Ltd"), QStringLiteral("1 Quay Street"),
              QStringLiteral("PL1 2AB"), QStringLiteral("Plymouth"),
              QStringLiteral("United Kingdom"), QStringLiteral("+44"),
              QStringLiteral("1752 000000"), QStringLiteral("info@obrien.example"),
              QStringLiteral("https://obrien.example"), QStringLiteral("Sean O'Brien"), true, false,
              QStringLiteral("Cash"), QStringLiteral("ENG") },
        };
        for (const QVariantList &customer : customers) {
            database->execute(
                QStringLiteral("INSERT INTO Customer (CustomerName, CustomerAdress1, CustomerZip, "
                               "CustomerTown, CustomerCountry, CustomerPrefix, CustomerPhone, "
                               "CustomerEMail, CustomerURL, CustomerContact, CustomerVAT, "
                               "CustomerOnMailList, Payment, Language) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                customer);
            // max(AutoLine) stands for the customer just inserted, which holds as long as AutoLine
            // rises with each row, so this must directly follow that insert. The name is taken
            // from the first value of the list.
            database->execute(QStringLiteral("INSERT INTO Licence (ProjectID, AutoLineCustomer, "
                                             "CustomerName) SELECT ?, max(AutoLine), ? FROM "
                                             "Customer"),
                              { QStringLiteral("Harbour Booking"), customer.first() });
        }
    });
    database->Close();
}
