#pragma once

#include "office/WordApplication.h"

#include <QList>
#include <QString>
#include <QVariant>

// One row of ProjectTime as the hour list reads it. Date may be a QDate, a QDateTime or
// ISO text ("YYYY-MM-DD", with a time after it); the times are the texts as stored.
struct HourListRow
{
    QString projectId;
    QVariant date;
    QVariant timeFrom;
    QVariant timeTo;
    QVariant doneWhat;
};

// One row of WishList as the wish list reads it; rows whose changeDone is true are left out.
struct WishListRow
{
    QVariant projectId;
    QVariant registerDate;
    QVariant priority;
    QVariant changeWish;
    QVariant changeDone;
};

// Types the hour list into a new document from programFolder + "/Codework.ott": the print
// title into the fourth line of the page header, then for every row whose projectId equals
// the print title its date, start, end and description, one cell each; a row of blanks;
// and "Sum time:", the hours of all rows (matching or not) and "Hours". Every step that
// fails is skipped; with the template missing nothing is typed. Returns the total hours.
// The document is handed over when `word` is released.
double printHourList(office::WordApplication &word, const QString &programFolder,
                     const QString &printTitle, const QList<HourListRow> &rows);

// Types the open wishes into a new document from programFolder + "/WishList.ott": project,
// registration date, priority and wish, one cell each, in the order given.
void printWishList(office::WordApplication &word, const QString &programFolder,
                   const QList<WishListRow> &rows);
