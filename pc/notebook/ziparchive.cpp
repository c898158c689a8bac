#include "ziparchive.h"

#include <zlib.h>

namespace {

void put16(QByteArray &out, quint32 value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void put32(QByteArray &out, quint32 value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Raw deflate, as zip stores it: no zlib header or trailer.
QByteArray deflated(const QByteArray &data)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return QByteArray();
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const qsizetype written = qsizetype(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        return QByteArray();
    out.truncate(written);
    return out;
}

} // namespace

QByteArray zipArchive(const QList<ZipMember> &members, const QDateTime &time)
{
    // MS-DOS date and time, two-second steps, from 1980.
    const QDate date = time.date();
    const QTime clock = time.time();
    const quint32 dosTime = quint32(clock.hour() << 11 | clock.minute() << 5 | clock.second() / 2);
    const quint32 dosDate =
        quint32(qMax(0, date.year() - 1980) << 9 | date.month() << 5 | date.day());
    constexpr quint32 utf8Names = 0x0800;
    constexpr quint32 version = 20; // 2.0: deflate
    constexpr qint64 limit = 0xFFFFFFFEll;

    QByteArray archive, directory;
    for (const ZipMember &member : members) {
        if (member.data.size() > limit || archive.size() > limit)
            return QByteArray();
        const QByteArray name = member.name.toUtf8();
        const QByteArray packed = deflated(member.data);
        if (packed.isNull() && !member.data.isEmpty())
            return QByteArray();
        const quint32 crc = quint32(crc32(crc32(0, nullptr, 0),
                                          reinterpret_cast<const Bytef *>(member.data.constData()),
                                          uInt(member.data.size())));
        const quint32 offset = quint32(archive.size());
        const auto header = [&](QByteArray &out, bool central) {
            put32(out, central ? 0x02014b50 : 0x04034b50);
            if (central)
                put16(out, version);
            put16(out, version);
            put16(out, utf8Names);
            put16(out, 8); // deflate
            put16(out, dosTime);
            put16(out, dosDate);
            put32(out, crc);
            put32(out, quint32(packed.size()));
            put32(out, quint32(member.data.size()));
            put16(out, quint32(name.size()));
            put16(out, 0); // no extra field
            if (central) {
                put16(out, 0); // no comment
                put16(out, 0); // disk 0
                put16(out, 0); // internal attributes
                put32(out, 0); // external attributes
                put32(out, offset);
            }
            out.append(name);
        };
        header(archive, false);
        archive.append(packed);
        header(directory, true);
    }
    if (archive.size() > limit)
        return QByteArray();
    const quint32 directoryOffset = quint32(archive.size());
    archive.append(directory);
    put32(archive, 0x06054b50);
    put16(archive, 0);
    put16(archive, 0);
    put16(archive, quint32(members.size()));
    put16(archive, quint32(members.size()));
    put32(archive, quint32(directory.size()));
    put32(archive, directoryOffset);
    put16(archive, 0);
    return archive;
}
