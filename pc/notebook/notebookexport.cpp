#include "notebookexport.h"

#include "content/contentstore.h"
#include "content/dictionaryname.h"
#include "ziparchive.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace {

// The note type's id stays the same in every export, so that its notes meet their earlier
// copies on import.
constexpr qint64 noteTypeId = 1735689600501;

QString oneLine(QString text)
{
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

const char collectionSchema[] =
    "CREATE TABLE col (id integer primary key, crt integer not null, mod integer not null,"
    " scm integer not null, ver integer not null, dty integer not null, usn integer not null,"
    " ls integer not null, conf text not null, models text not null, decks text not null,"
    " dconf text not null, tags text not null);"
    "CREATE TABLE notes (id integer primary key, guid text not null, mid integer not null,"
    " mod integer not null, usn integer not null, tags text not null, flds text not null,"
    " sfld integer not null, csum integer not null, flags integer not null, data text not null);"
    "CREATE TABLE cards (id integer primary key, nid integer not null, did integer not null,"
    " ord integer not null, mod integer not null, usn integer not null, type integer not null,"
    " queue integer not null, due integer not null, ivl integer not null,"
    " factor integer not null, reps integer not null, lapses integer not null,"
    " left integer not null, odue integer not null, odid integer not null,"
    " flags integer not null, data text not null);"
    "CREATE TABLE revlog (id integer primary key, cid integer not null, usn integer not null,"
    " ease integer not null, ivl integer not null, lastIvl integer not null,"
    " factor integer not null, time integer not null, type integer not null);"
    "CREATE TABLE graves (usn integer not null, oid integer not null, type integer not null);"
    "CREATE INDEX ix_notes_usn on notes (usn);"
    "CREATE INDEX ix_cards_usn on cards (usn);"
    "CREATE INDEX ix_revlog_usn on revlog (usn);"
    "CREATE INDEX ix_cards_nid on cards (nid);"
    "CREATE INDEX ix_cards_sched on cards (did, queue, due);"
    "CREATE INDEX ix_revlog_cid on revlog (cid);"
    "CREATE INDEX ix_notes_csum on notes (csum);";

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonObject noteType(qint64 deckId, qint64 modSecs)
{
    QJsonArray fields;
    const char *names[] = {"Word", "Transcription", "Meaning", "Dictionary"};
    for (int i = 0; i < 4; ++i)
        fields.append(QJsonObject{{QStringLiteral("name"), QLatin1String(names[i])},
                                  {QStringLiteral("ord"), i},
                                  {QStringLiteral("sticky"), false},
                                  {QStringLiteral("rtl"), false},
                                  {QStringLiteral("font"), QStringLiteral("Arial")},
                                  {QStringLiteral("size"), 20},
                                  {QStringLiteral("media"), QJsonArray()}});
    const QJsonObject card{
        {QStringLiteral("name"), QStringLiteral("Card 1")},
        {QStringLiteral("ord"), 0},
        {QStringLiteral("qfmt"), QStringLiteral("<div class=\"word\">{{Word}}</div>")},
        {QStringLiteral("afmt"),
         QStringLiteral("{{FrontSide}}<hr id=\"answer\">"
                        "{{#Transcription}}<div class=\"transcription\">/{{Transcription}}/</div>"
                        "{{/Transcription}}<div class=\"meaning\">{{Meaning}}</div>"
                        "<div class=\"dictionary\">{{Dictionary}}</div>")},
        {QStringLiteral("bqfmt"), QStringLiteral("")},
        {QStringLiteral("bafmt"), QStringLiteral("")},
        {QStringLiteral("did"), QJsonValue::Null},
        {QStringLiteral("bfont"), QStringLiteral("")},
        {QStringLiteral("bsize"), 0}};
    return QJsonObject{
        {QStringLiteral("id"), noteTypeId},
        {QStringLiteral("name"), QStringLiteral("Lumora word")},
        {QStringLiteral("type"), 0},
        {QStringLiteral("mod"), modSecs},
        {QStringLiteral("usn"), -1},
        {QStringLiteral("sortf"), 0},
        {QStringLiteral("did"), deckId},
        {QStringLiteral("tmpls"), QJsonArray{card}},
        {QStringLiteral("flds"), fields},
        {QStringLiteral("css"),
         QStringLiteral(
             ".card { font-family: 'Noto Sans', sans-serif; font-size: 20px; text-align: "
             "center; } .word { font-size: 32px; font-weight: bold; } .transcription { "
             "color: #666; } .meaning { text-align: left; margin-top: 12px; } .dictionary "
             "{ font-size: 14px; color: #888; margin-top: 12px; }")},
        {QStringLiteral("latexPre"),
         QStringLiteral("\\documentclass[12pt]{article}\n\\special{papersize=3in,5in}\n"
                        "\\usepackage[utf8]{inputenc}\n\\usepackage{amssymb,amsmath}\n"
                        "\\pagestyle{empty}\n\\setlength{\\parindent}{0in}\n\\begin{document}\n")},
        {QStringLiteral("latexPost"), QStringLiteral("\\end{document}")},
        {QStringLiteral("latexsvg"), false},
        {QStringLiteral("req"), QJsonArray{QJsonArray{0, QStringLiteral("any"), QJsonArray{0}}}},
        {QStringLiteral("tags"), QJsonArray()},
        {QStringLiteral("vers"), QJsonArray()}};
}

QJsonObject deck(qint64 id, const QString &name, qint64 modSecs)
{
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("desc"), QStringLiteral("")},
                       {QStringLiteral("mod"), modSecs},
                       {QStringLiteral("usn"), -1},
                       {QStringLiteral("collapsed"), false},
                       {QStringLiteral("browserCollapsed"), false},
                       {QStringLiteral("newToday"), QJsonArray{0, 0}},
                       {QStringLiteral("revToday"), QJsonArray{0, 0}},
                       {QStringLiteral("lrnToday"), QJsonArray{0, 0}},
                       {QStringLiteral("timeToday"), QJsonArray{0, 0}},
                       {QStringLiteral("dyn"), 0},
                       {QStringLiteral("extendNew"), 10},
                       {QStringLiteral("extendRev"), 50},
                       {QStringLiteral("conf"), 1}};
}

QJsonObject deckOptions()
{
    return QJsonObject{
        {QStringLiteral("id"), 1},
        {QStringLiteral("name"), QStringLiteral("Default")},
        {QStringLiteral("mod"), 0},
        {QStringLiteral("usn"), 0},
        {QStringLiteral("maxTaken"), 60},
        {QStringLiteral("timer"), 0},
        {QStringLiteral("autoplay"), true},
        {QStringLiteral("replayq"), true},
        {QStringLiteral("dyn"), false},
        {QStringLiteral("new"), QJsonObject{{QStringLiteral("delays"), QJsonArray{1, 10}},
                                            {QStringLiteral("ints"), QJsonArray{1, 4, 7}},
                                            {QStringLiteral("initialFactor"), 2500},
                                            {QStringLiteral("order"), 1},
                                            {QStringLiteral("perDay"), 20},
                                            {QStringLiteral("bury"), true},
                                            {QStringLiteral("separate"), true}}},
        {QStringLiteral("rev"), QJsonObject{{QStringLiteral("perDay"), 200},
                                            {QStringLiteral("ease4"), 1.3},
                                            {QStringLiteral("fuzz"), 0.05},
                                            {QStringLiteral("maxIvl"), 36500},
                                            {QStringLiteral("ivlFct"), 1},
                                            {QStringLiteral("bury"), true},
                                            {QStringLiteral("minSpace"), 1}}},
        {QStringLiteral("lapse"), QJsonObject{{QStringLiteral("delays"), QJsonArray{10}},
                                              {QStringLiteral("mult"), 0},
                                              {QStringLiteral("minInt"), 1},
                                              {QStringLiteral("leechFails"), 8},
                                              {QStringLiteral("leechAction"), 0}}}};
}

void bindText(sqlite3_stmt *statement, int index, const QByteArray &utf8)
{
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// The collection file's bytes; empty on any failure.
QByteArray collection(const QList<NotebookEntry> &entries, const QString &deckName, qint64 nowMsecs)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return QByteArray();
    const QString path = dir.filePath(QStringLiteral("collection.anki2"));
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return QByteArray();
    }
    const qint64 nowSecs = nowMsecs / 1000;
    const qint64 deckId = nowMsecs;
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, collectionSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok) {
        const QJsonObject conf{{QStringLiteral("nextPos"), int(entries.size()) + 1},
                               {QStringLiteral("estTimes"), true},
                               {QStringLiteral("activeDecks"), QJsonArray{deckId}},
                               {QStringLiteral("sortType"), QStringLiteral("noteFld")},
                               {QStringLiteral("timeLim"), 0},
                               {QStringLiteral("sortBackwards"), false},
                               {QStringLiteral("addToCur"), true},
                               {QStringLiteral("curDeck"), deckId},
                               {QStringLiteral("newBury"), true},
                               {QStringLiteral("newSpread"), 0},
                               {QStringLiteral("dueCounts"), true},
                               {QStringLiteral("curModel"), QString::number(noteTypeId)},
                               {QStringLiteral("collapseTime"), 1200}};
        const QJsonObject models{{QString::number(noteTypeId), noteType(deckId, nowSecs)}};
        const QJsonObject decks{{QStringLiteral("1"), deck(1, QStringLiteral("Default"), nowSecs)},
                                {QString::number(deckId), deck(deckId, deckName, nowSecs)}};
        const QJsonObject options{{QStringLiteral("1"), deckOptions()}};
        const Statement row = prepareStatement(
            db, "INSERT INTO col VALUES (1, ?1, ?2, ?2, 11, 0, 0, 0, ?3, ?4, ?5, ?6, '{}')");
        ok = row != nullptr;
        if (ok) {
            // The collection's day starts at the local midnight of the export.
            sqlite3_bind_int64(row.get(), 1,
                               QDateTime(QDateTime::fromMSecsSinceEpoch(nowMsecs).date(), QTime())
                                       .toMSecsSinceEpoch() /
                                   1000);
            sqlite3_bind_int64(row.get(), 2, nowMsecs);
            bindText(row.get(), 3, json(conf));
            bindText(row.get(), 4, json(models));
            bindText(row.get(), 5, json(decks));
            bindText(row.get(), 6, json(options));
            ok = sqlite3_step(row.get()) == SQLITE_DONE;
        }
    }
    const Statement note = prepareStatement(
        db, "INSERT INTO notes VALUES (?1, ?2, ?3, ?4, -1, '', ?5, ?6, ?7, 0, '')");
    const Statement card = prepareStatement(
        db,
        "INSERT INTO cards VALUES (?1, ?1, ?2, 0, ?3, -1, 0, 0, ?4, 0, 0, 0, 0, 0, 0, 0, 0, '')");
    ok = ok && note && card;
    for (qsizetype i = 0; ok && i < entries.size(); ++i) {
        const NotebookEntry &entry = entries.at(i);
        const qint64 id = nowMsecs + i;
        const QByteArray identity =
            QCryptographicHash::hash(QByteArray("lumora:" + QByteArray::number(entry.dictionaryId) +
                                                ":" + entry.word.toUtf8()),
                                     QCryptographicHash::Sha1);
        const QByteArray plain = entry.word.toUtf8();
        const qint64 checksum = QCryptographicHash::hash(plain, QCryptographicHash::Sha1)
                                    .left(4)
                                    .toHex()
                                    .toLongLong(nullptr, 16);
        sqlite3_reset(note.get());
        sqlite3_bind_int64(note.get(), 1, id);
        bindText(note.get(), 2, identity.left(8).toBase64(QByteArray::OmitTrailingEquals));
        sqlite3_bind_int64(note.get(), 3, noteTypeId);
        sqlite3_bind_int64(note.get(), 4, nowSecs);
        bindText(note.get(), 5, ankiFields(entry).join(QChar(0x1f)).toUtf8());
        bindText(note.get(), 6, plain);
        sqlite3_bind_int64(note.get(), 7, checksum);
        ok = sqlite3_step(note.get()) == SQLITE_DONE;
        sqlite3_reset(card.get());
        sqlite3_bind_int64(card.get(), 1, id);
        sqlite3_bind_int64(card.get(), 2, deckId);
        sqlite3_bind_int64(card.get(), 3, nowSecs);
        sqlite3_bind_int64(card.get(), 4, i + 1);
        ok = ok && sqlite3_step(card.get()) == SQLITE_DONE;
    }
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close_v2(db);
    if (!ok)
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

QStringList ankiFields(const NotebookEntry &entry)
{
    QStringList senses;
    for (const QString &sense : entry.senses.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        senses.append(sense.toHtmlEscaped());
    return {entry.word.toHtmlEscaped(), entry.transcription.toHtmlEscaped(),
            senses.join(QLatin1String("<br>")), dictionaryName(entry.dictionaryId).toHtmlEscaped()};
}

QByteArray tabSeparatedText(const QList<NotebookEntry> &entries)
{
    QString text = QStringLiteral("#separator:tab\n#html:false\n"
                                  "#columns:Word\tTranscription\tMeaning\tDictionary\n");
    for (const NotebookEntry &entry : entries) {
        QStringList senses = entry.senses.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        text += oneLine(entry.word) + QLatin1Char('\t') + oneLine(entry.transcription) +
                QLatin1Char('\t') + oneLine(senses.join(QLatin1String("; "))) + QLatin1Char('\t') +
                oneLine(dictionaryName(entry.dictionaryId)) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

QByteArray ankiPackage(const QList<NotebookEntry> &entries, const QString &deckName,
                       qint64 nowMsecs)
{
    const QByteArray file = collection(entries, deckName, nowMsecs);
    if (file.isEmpty())
        return QByteArray();
    return zipArchive({{QStringLiteral("collection.anki2"), file},
                       {QStringLiteral("media"), QByteArrayLiteral("{}")}},
                      QDateTime::fromMSecsSinceEpoch(nowMsecs));
}
