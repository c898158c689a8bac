#include "thesaurussource.h"

#include "contentmodel.h"
#include "languagedata.h"
#include "meaningtext.h"
#include "sourcefiles.h"

ThesaurusSource::Group ThesaurusSource::groupFor(const QString &tag)
{
    QString inner = tag.trimmed();
    if (inner.startsWith(QLatin1Char('(')) && inner.endsWith(QLatin1Char(')')))
        inner = inner.mid(1, inner.size() - 2);
    static const QHash<QString, QString> marks = [] {
        QHash<QString, QString> byTag;
        for (const QStringList &row : languageRows(QStringLiteral("mythestags.txt")))
            byTag.insert(row.first(), row.value(1));
        return byTag;
    }();
    if (marks.contains(inner))
        return {marks.value(inner), QString(), {}};
    if (inner.startsWith(QStringLiteral("числ.")))
        return {QStringLiteral("числ."), labelOrEmpty(inner.mid(5)), {}};
    if (inner.endsWith(QStringLiteral("мест.")))
        return {QStringLiteral("мест."), labelOrEmpty(inner.chopped(5)), {}};
    return {QString(), labelOrEmpty(inner), {}};
}

namespace {

// A participle: present in -щ (бдящ, спящ, надяващ се), past in a vowel and -н, -т or -л
// (стабилизиран, накаран, засегнат, загинал). No verb lemma ends so, so the thesaurus's verb
// tag on one names the verb it comes from, while the word agrees like an adjective and is headed
// as one.
bool isParticiple(const QString &headword)
{
    const QString word = headword.endsWith(QStringLiteral(" се")) ? headword.chopped(3) : headword;
    if (word.contains(QLatin1Char(' ')) || word.size() <= 3)
        return false;
    static const QString vowels = QStringLiteral("аъоуеияю");
    const QChar last = word.back();
    return last == u'щ' || ((last == u'н' || last == u'т' || last == u'л') &&
                            vowels.contains(word.at(word.size() - 2)));
}

} // namespace

void ThesaurusSource::addText(const QString &text)
{
    QString headword;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char('|'));
        if (!line.startsWith(QLatin1Char('('))) {
            headword = plainWord(fields.first());
            continue;
        }
        if (headword.isEmpty() || fields.size() < 2)
            continue;
        Group group = groupFor(fields.first());
        if (group.partOfSpeech == QStringLiteral("гл.") && isParticiple(headword))
            group.partOfSpeech = QStringLiteral("прил.");
        for (int i = 1; i < fields.size(); ++i) {
            const QString word = oneLine(fields.at(i));
            if (!word.isEmpty() && !group.words.contains(word))
                group.words.append(word);
        }
        if (!group.words.isEmpty())
            groups[headword].append(group);
    }
}

QStringList ThesaurusSource::shownWords(const Group &group) const
{
    // The thesaurus lists nouns among an adjective's synonyms (неблагодарен: неблагодарник,
    // беден: бедняк, смъртен: човек); a word it tags only as a noun names a person or thing, not
    // the quality, so it stays out.
    if (group.partOfSpeech != QStringLiteral("прил."))
        return group.words;
    QStringList shown;
    for (const QString &word : group.words) {
        if (partsOfSpeech(word) != QStringList{QStringLiteral("същ.")})
            shown.append(word);
    }
    return shown;
}

void ThesaurusSource::writeEntries(ContentModel &model) const
{
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        QList<SectionText> sections;
        for (const Group &group : it.value()) {
            const QStringList words = shownWords(group);
            if (words.isEmpty())
                continue;
            SectionText *section = nullptr;
            for (SectionText &existing : sections) {
                if (existing.partOfSpeech == group.partOfSpeech)
                    section = &existing;
            }
            if (!section) {
                sections.append({group.partOfSpeech, {}});
                section = &sections.last();
            }
            section->senses.append({group.label, words.join(QLatin1String(", "))});
        }
        model.setEntry(it.key(), DictionaryId::BulgarianThesaurus, composeMeaning(sections));
    }
}

QStringList ThesaurusSource::synonyms(const QString &word) const
{
    const QList<Group> list = groups.value(word);
    return list.isEmpty() ? QStringList() : shownWords(list.first());
}

QString ThesaurusSource::partOfSpeech(const QString &word) const
{
    for (const Group &group : groups.value(word)) {
        if (!group.partOfSpeech.isEmpty())
            return group.partOfSpeech;
    }
    return QString();
}

QStringList ThesaurusSource::partsOfSpeech(const QString &word) const
{
    QStringList marks;
    for (const Group &group : groups.value(word)) {
        if (!group.partOfSpeech.isEmpty() && !marks.contains(group.partOfSpeech))
            marks.append(group.partOfSpeech);
    }
    return marks;
}

bool ThesaurusSource::read(const SourceFiles &files)
{
    QByteArray bytes;
    if (!SourceFiles::read(files.path("/usr/share/mythes/th_bg_BG_v2.dat"),
                           "install the Debian package mythes-bg", &bytes))
        return false;
    // The first line names the encoding.
    addText(QString::fromUtf8(bytes).section(QLatin1Char('\n'), 1));
    return true;
}
