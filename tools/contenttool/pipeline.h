#pragma once

#include "bulgariancore.h"
#include "contentmodel.h"
#include "freedictsource.h"
#include "hunspellsource.h"
#include "pronunciation.h"
#include "sourcefiles.h"
#include "thesaurussource.h"
#include "wordfrequency.h"
#include "wordnetsource.h"

#include <QList>
#include <QString>
#include <QStringList>

// The content build as a declared pipeline: the steps in their order, what each reads, and the
// model and sources they fill in turn. Each step uses only what the steps before it made; the
// writing of the database follows them (main.cpp).

struct BuildContext
{
    SourceFiles files;

    ContentModel model;
    Pronunciation pronunciation;
    WordFrequency frequency;
    WordNetSource wordNet;
    QList<WordNetSource::Form> englishForms;
    QStringList english; // the English dictionary's headwords
    FreeDictSource freeDict;
    BulgarianCore bulgarianCore; // our learner's Bulgarian entries
    ThesaurusSource thesaurus;
    HunspellSource hunspell;
};

struct BuildStep
{
    const char *name;
    const char *inputs; // the packages it reads, or what it builds on
    // False stops the build; the step has said why on stderr.
    bool (*run)(BuildContext &context);
};

// The steps, in order.
const QList<BuildStep> &buildSteps();

// Runs the steps in order, each one's time in its progress line; false at the first that fails.
bool runBuildSteps(BuildContext &context);

// One progress line, with the time since the build began.
void progress(const QString &text);
