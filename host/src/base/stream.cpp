#include "zel/base/stream.h"

#include <QtEndian>

namespace Zel::IO {
namespace {

constexpr int NUMBER_SIZE = sizeof(qint32);

} // namespace

int Stream::sizeOf(const QString& text)
{
    return NUMBER_SIZE + text.toUtf8().size();
}

void OutStream::beginBlock(int size, int version)
{
    writeNumber(version);
    writeNumber(size);
    _block_end = _bytes.size() + size;
}

void OutStream::write(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    writeNumber(bytes.size());
    _bytes += bytes;
}

void OutStream::endBlock()
{
    if (_bytes.size() != _block_end)
        throw StreamException("The block does not have its declared size.");
}

void OutStream::writeNumber(int number)
{
    char bytes[NUMBER_SIZE];
    qToBigEndian<qint32>(number, bytes);
    _bytes.append(bytes, NUMBER_SIZE);
}

int InStream::openBlock()
{
    const int version = readNumber();
    const int size = readNumber();
    require(size);
    _limit = _position + size;
    return version;
}

QString InStream::readString()
{
    const QByteArray bytes = read(readNumber());
    QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes)
        throw StreamException("The stored text is damaged.");
    return text;
}

void InStream::closeBlock()
{
    if (_position != _limit)
        throw StreamException("The block is longer than its contents.");
    _limit = _bytes.size();
}

int InStream::readNumber()
{
    return qFromBigEndian<qint32>(read(NUMBER_SIZE).constData());
}

QByteArray InStream::read(int size)
{
    require(size);
    _position += size;
    return _bytes.mid(_position - size, size);
}

void InStream::require(int size) const
{
    if (size < 0 || size > _limit - _position)
        throw StreamException("The stored data is cut or damaged.");
}

} // namespace Zel::IO
