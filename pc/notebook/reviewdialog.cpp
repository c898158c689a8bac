#include "reviewdialog.h"

#include "notebookcontrol.h"
#include "pages/wordlink.h"
#include "pages/wordpage.h"
#include "ui/dictbrowser.h"
#include "ui/mainwindow.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString daysText(int days)
{
    //: Short for years, months and days, after a number.
    if (days >= 365)
        return ReviewDialog::tr("%1 y").arg(QLocale().toString(days / 365.0, 'f', 1));
    if (days >= 60)
        return ReviewDialog::tr("%1 mo").arg((days + 15) / 30);
    return ReviewDialog::tr("%1 d").arg(days);
}

} // namespace

ReviewDialog::ReviewDialog(NotebookControl *control, QWidget *parent)
    : QDialog(parent), control(control), countLabel(new QLabel(this)), wordLabel(new QLabel(this)),
      hintLabel(new QLabel(this)), page(new DictBrowser(this)),
      showButton(new QPushButton(tr("Show the Page (Space)"), this))
{
    setObjectName(QStringLiteral("reviewDialog"));
    setWindowTitle(tr("Review Saved Words"));
    countLabel->setObjectName(QStringLiteral("reviewCount"));
    wordLabel->setObjectName(QStringLiteral("reviewWord"));
    wordLabel->setAlignment(Qt::AlignCenter);
    wordLabel->setWordWrap(true);
    QFont big = wordLabel->font();
    big.setPixelSize(32);
    big.setBold(true);
    wordLabel->setFont(big);
    hintLabel->setAlignment(Qt::AlignCenter);
    hintLabel->setWordWrap(true);
    if (auto *window = qobject_cast<MainWindow *>(parent)) {
        page->setDark(window->isDark());
        page->setAccent(window->accentName());
    }
    page->setAccessibleName(tr("Page"));
    showButton->setFocusPolicy(Qt::NoFocus);

    auto *grades = new QHBoxLayout;
    const QString names[4] = {tr("Again"), tr("Hard"), tr("Good"), tr("Easy")};
    for (int g = 1; g <= 4; ++g) {
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("grade%1").arg(g));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAccessibleName(names[g - 1]);
        connect(button, &QPushButton::clicked, this, [this, g] { grade(g); });
        grades->addWidget(button);
        gradeButtons.append(button);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(countLabel);
    layout->addWidget(wordLabel);
    layout->addWidget(hintLabel);
    layout->addWidget(page, 1);
    layout->addWidget(showButton);
    layout->addLayout(grades);
    resize(600, 560);

    connect(showButton, &QPushButton::clicked, this, &ReviewDialog::showAnswer);
    due = control->store()->dueWords(control->today());
    showCard();
}

void ReviewDialog::showCard()
{
    answerShown = false;
    countLabel->setText(tr("Due: %1 · reviewed: %2").arg(due.size()).arg(reviewed));
    page->setPage(QString());
    page->hide();
    for (QPushButton *button : std::as_const(gradeButtons))
        button->hide();
    if (due.isEmpty()) {
        wordLabel->setText(reviewed ? tr("All done") : tr("Nothing to review"));
        hintLabel->setText(reviewed ? tr("No more saved words are due today.")
                                    : tr("No saved word is due today. Save words with Ctrl+D "
                                         "and they come up here."));
        showButton->hide();
        return;
    }
    wordLabel->setText(due.first().entry.word);
    hintLabel->setText(tr("Do you know it? Space shows its page."));
    showButton->show();
}

void ReviewDialog::showAnswer()
{
    if (due.isEmpty() || answerShown)
        return;
    answerShown = true;
    const SavedWord &word = due.first();
    QString html = buildWordPage(word.entry.link.mid(wordLinkPrefix.size())).html;
    if (html.isEmpty()) // the entry is gone from the dictionaries: what was kept of it
        html = QStringLiteral("<p>%1</p>")
                   .arg(word.entry.senses.toHtmlEscaped().replace(QLatin1Char('\n'),
                                                                  QLatin1String("<br>")));
    page->setPage(html);
    page->show();
    showButton->hide();
    const std::array<int, 4> intervals = ReviewSchedule::nextIntervals(word.card, control->today());
    const QString names[4] = {tr("Again"), tr("Hard"), tr("Good"), tr("Easy")};
    for (int g = 0; g < 4; ++g) {
        gradeButtons.at(g)->setText(
            tr("%1 %2 · %3").arg(g + 1).arg(names[g], daysText(intervals[g])));
        gradeButtons.at(g)->show();
    }
    hintLabel->setText(tr("How well did you know it? 1 Again, 2 Hard, 3 Good, 4 Easy."));
}

void ReviewDialog::grade(int value)
{
    if (due.isEmpty() || !answerShown)
        return;
    const SavedWord word = due.takeFirst();
    control->recordReview(word, ReviewSchedule::Grade(value));
    ++reviewed;
    showCard();
}

void ReviewDialog::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        showAnswer();
        return;
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_4 && !(event->modifiers() & Qt::ControlModifier)) {
        grade(key - Qt::Key_0);
        return;
    }
    QDialog::keyPressEvent(event);
}
