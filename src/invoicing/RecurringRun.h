#pragma once

#include <QString>

class QWidget;
class Services;

// Makes the invoices of every plan whose next date has come (on start, once a day while the
// program runs, and when asked in the plans window): the status line says what was made, and
// a box lists the plans that could not make theirs. Returns what the status line said; empty
// when nothing was due.
QString makeDueInvoicesNow(Services &services, QWidget *parent);
