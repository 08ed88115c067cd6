#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The small separate windows of the menu bar: a fixed size, the blue gradient behind white
// labels, a title bar without minimise, maximise or close box, centred on the screen. Each is
// made anew when it opens and deleted when it closes.
class SmallToolDialog : public QDialog
{
    Q_OBJECT
public:
    // The size is in twips, as the windows are designed.
    SmallToolDialog(const QString &name, const QString &caption, int widthTwips, int heightTwips,
                    QWidget *parent);

protected:
    // A transparent label with white text, placed in twips; a point size of 0 keeps the font's.
    QLabel *newLabel(const QString &name, const QString &text, const QRect &twips,
                     qreal pointSize = 0, bool bold = false);
    QPushButton *newButton(const QString &name, const QString &caption, const QRect &twips);

    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
