#pragma once

#include "settings/SmallToolDialog.h"

class QLabel;
class QPushButton;

// The key code viewer: every key pressed shows its character code and its character. The window
// sees the keys before its button does, so Enter, Escape and Tab are shown, not acted on; the
// button closes it (a click or Alt+E).
class frmKeyAscii : public SmallToolDialog
{
    Q_OBJECT
public:
    explicit frmKeyAscii(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    QLabel *m_codeLabel; // Label1
    QLabel *m_characterLabel; // Label2
    QPushButton *m_exitButton; // btnExit
};
