#pragma once

#include <QWidget>

#include <functional>

// Runs `action` on the next modal window once it is shown (the test cannot act while exec()
// waits). Gives up after ten seconds, so a window that never opens does not hang the test.
void onNextModal(std::function<void(QWidget *window)> action);
