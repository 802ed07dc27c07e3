/*
 * Checks Windows-1252 decoding and encoding, first on chosen characters and then over the bytes
 * 0x01 to 0xFF. The decoding rows are run in both directions, because each of their bytes has a
 * character of its own. The encoding rows are run one way only: characters without a byte all
 * become 0x1A, from which they cannot be told apart again.
 */
#include "core/reading/textencoding.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TextEncodingTest : public QObject
{
    Q_OBJECT

private slots:
    void decodesWindows1252_data();
    void decodesWindows1252();
    void readsEveryWindows1252ByteAndBack();
    void encodesWindows1252_data();
    void encodesWindows1252();
};

void TextEncodingTest::decodesWindows1252_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ASCII") << QByteArray("NASA; x") << "NASA; x";
    QTest::newRow("euro sign") << QByteArray("\x80") << u"€"_s;
    QTest::newRow("quotes and dashes") << QByteArray("\x93\x94\x96\x97") << u"“”–—"_s;
    QTest::newRow("letters of 0x8A to 0x9F")
            << QByteArray("\x8A\x8C\x8E\x9A\x9C\x9E\x9F") << u"ŠŒŽšœžŸ"_s;
    // Windows-1252 gives these five bytes no character. They decode to the control characters of
    // the same number, which lets them be encoded back unchanged.
    QTest::newRow("unassigned bytes")
            << QByteArray("\x81\x8D\x8F\x90\x9D") << u"\u0081\u008D\u008F\u0090\u009D"_s;
    QTest::newRow("Latin-1 letters") << QByteArray("\xC9t\xE9\xFF") << u"Été\u00FF"_s;
    QTest::newRow("no-break space") << QByteArray("\xA0") << u"\u00A0"_s;
}

void TextEncodingTest::decodesWindows1252()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeText(bytes, TextEncoding::Windows1252), text);
    QCOMPARE(encodeText(text, TextEncoding::Windows1252), bytes);
}

void TextEncodingTest::readsEveryWindows1252ByteAndBack()
{
    QByteArray every;
    // Byte 0 is left out, so 255 bytes are tried.
    for (int byte = 1; byte < 256; ++byte)
        every.append(char(byte));
    const QString text = decodeText(every, TextEncoding::Windows1252);
    QCOMPARE(text.size(), every.size());
    QCOMPARE(encodeText(text, TextEncoding::Windows1252), every);
}

void TextEncodingTest::encodesWindows1252_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("Greek letter") << u"Ω"_s << QByteArray("\x1A");
    QTest::newRow("replacement character") << u"\uFFFD"_s << QByteArray("\x1A");
    // The emoji is two UTF-16 units and each becomes a 0x1A, so three units give three bytes.
    QTest::newRow("beyond the first plane") << u"A😀"_s << QByteArray("A\x1A\x1A");
}

void TextEncodingTest::encodesWindows1252()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeText(text, TextEncoding::Windows1252), bytes);
}

QTEST_GUILESS_MAIN(TextEncodingTest)
#include "tst_textencoding.moc"
