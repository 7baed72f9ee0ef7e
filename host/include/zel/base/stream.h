#pragma once

#include "zel/base/exceptions.h"

#include <QByteArray>

/// Stored values. A block is its version, its size in bytes and its payload; a string is its size
/// and its UTF-8 bytes. Numbers have 32 bits, the high byte first. Blocks do not nest.
namespace Zel::IO {

class StreamException : public Exception
{
public:
    using Exception::Exception;
};

class Stream
{
public:
    /// The number of bytes that `text` takes in a stream.
    static int sizeOf(const QString& text);
};

class OutStream : public Stream
{
public:
    void beginBlock(int size, int version);
    void write(const QString& text);

    /// Throws StreamException unless the payload has the declared size.
    void endBlock();

    const QByteArray& bytes() const { return _bytes; }

private:
    void writeNumber(int number);

    QByteArray _bytes;
    int _block_end = 0;
};

/// Every operation throws StreamException when the data is cut or damaged.
class InStream : public Stream
{
public:
    explicit InStream(QByteArray bytes) : _bytes(std::move(bytes)), _limit(_bytes.size()) {}

    /// Returns the block's version.
    int openBlock();
    QString readString();
    void closeBlock();

private:
    int readNumber();
    QByteArray read(int size);
    void require(int size) const;

    QByteArray _bytes;
    int _position = 0;
    int _limit; ///< the end of the open block, else of the data
};

} // namespace Zel::IO
