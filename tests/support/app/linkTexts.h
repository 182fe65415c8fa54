#pragma once
// Phone numbers and e-mail addresses as a site may write them, and the link the call and
// e-mail actions hand the device for each: the text is only the link's address, so nothing in
// it adds a query, a fragment, a parameter, a header or a line.
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>
#include <vector>

namespace cvl::test {

struct LinkText {
    const char* name;
    QString text;                    // what the site wrote
    std::optional<QString> address;  // the link's address, decoded; none: no link opens
    QString shown;                   // the link's QUrl::toString()
};

inline const std::vector<LinkText>& phoneTexts() {
    static const std::vector<LinkText> texts{
        {"blanks", "555 1234", "555 1234", "tel:555 1234"},
        {"parentheses", "(218) 555-0100", "(218) 555-0100", "tel:(218) 555-0100"},
        {"plus and words", "+1 (555) 014-2020 ext. 3", "+1 (555) 014-2020 ext. 3", "tel:+1 (555) 014-2020 ext. 3"},
        {"star code", "*72 555-0100", "*72 555-0100", "tel:*72 555-0100"},
        {"query and fragment", "555-0100?x=1&y=2#z", "555-0100?x=1&y=2#z", "tel:555-0100%3Fx%3D1%26y%3D2%23z"},
        {"hash", "(218) 555 0100#2", "(218) 555 0100#2", "tel:(218) 555 0100%232"},
        {"ext parameter", "555-0100;ext=1", "555-0100;ext=1", "tel:555-0100%3Bext%3D1"},
        {"context parameter", "555-0100;phone-context=+1-218", "555-0100;phone-context=+1-218",
         "tel:555-0100%3Bphone-context%3D+1-218"},
        {"authority", "//evil.example/555", "//evil.example/555", "tel:%2F%2Fevil.example%2F555"},
        {"newline", "555-0100\n?x=1", "555-0100 ?x=1", "tel:555-0100 %3Fx%3D1"},
        {"CR LF", "555-0100\r\n;ext=9", "555-0100 ;ext=9", "tel:555-0100 %3Bext%3D9"},
        {"tab", "555\t0100", "555 0100", "tel:555 0100"},
        {"other controls", QString::fromUtf8("555\x01\x7f" "0100\x1b"), "555 0100", "tel:555 0100"},
        {"line separator", QString::fromUtf8("555\u20280100"), "555 0100", "tel:555 0100"},
        {"already encoded", "555-0100%0A%3Fx=1", "555-0100%0A%3Fx=1", "tel:555-0100%250A%253Fx%3D1"},
        {"blanks around and inside", "  555   1234 ", "555 1234", "tel:555 1234"},
        {"unicode", QString::fromUtf8("☎ ５５５-０１００"), QString::fromUtf8("☎ ５５５-０１００"),
         QString::fromUtf8("tel:☎ ５５５-０１００")},
        {"empty", "", std::nullopt, {}},
        {"only blanks", "   ", std::nullopt, {}},
        {"only controls", "\r\n\t\x01", std::nullopt, {}},
        {"only unicode blanks", QString::fromUtf8("\u00a0\u2028\u3000"), std::nullopt, {}},
    };
    return texts;
}

inline const std::vector<LinkText>& emailTexts() {
    static const std::vector<LinkText> texts{
        {"plain", "info@cindervale.example", "info@cindervale.example", "mailto:info@cindervale.example"},
        {"plus", "dana+boats@cindervale.test", "dana+boats@cindervale.test", "mailto:dana+boats@cindervale.test"},
        {"blanks around", " Front.Desk@cindervalelake.example ", "Front.Desk@cindervalelake.example",
         "mailto:Front.Desk@cindervalelake.example"},
        {"query", "a@b.c?body=hello&cc=evil@x.example&attach=/etc/passwd",
         "a@b.c?body=hello&cc=evil@x.example&attach=/etc/passwd",
         "mailto:a@b.c%3Fbody%3Dhello%26cc%3Devil@x.example%26attach%3D%2Fetc%2Fpasswd"},
        {"fragment", "a@b.c#top", "a@b.c#top", "mailto:a@b.c%23top"},
        {"parameter", "a@b.c;x=1", "a@b.c;x=1", "mailto:a@b.c%3Bx%3D1"},
        {"CR LF header", "a@b.c\r\nBcc: evil@x.example", "a@b.c Bcc: evil@x.example",
         "mailto:a@b.c Bcc%3A evil@x.example"},
        {"newline", "a@b.c\n?cc=evil@x.example", "a@b.c ?cc=evil@x.example", "mailto:a@b.c %3Fcc%3Devil@x.example"},
        {"tab", "a@b.c\tx", "a@b.c x", "mailto:a@b.c x"},
        {"already encoded", "a@b.c%0D%0ABcc:evil@x.example", "a@b.c%0D%0ABcc:evil@x.example",
         "mailto:a@b.c%250D%250ABcc%3Aevil@x.example"},
        {"unicode", QString::fromUtf8("élodie@café.example"), QString::fromUtf8("élodie@café.example"),
         QString::fromUtf8("mailto:élodie@café.example")},
        {"empty", "", std::nullopt, {}},
        {"only blanks", "  ", std::nullopt, {}},
        {"only controls", "\r\n", std::nullopt, {}},
    };
    return texts;
}

// What the device was handed for the text: no link, or the one link that holds the text as
// its address alone, also once the device reads it back from its encoded form.
inline void expectLinkFor(const LinkText& c, const QString& scheme, const QList<QUrl>& links) {
    if (!c.address) {
        EXPECT_TRUE(links.isEmpty()) << links.value(0).toEncoded().toStdString();
        return;
    }
    ASSERT_EQ(links.size(), 1);
    const QByteArray encoded = links.front().toEncoded();
    for (const char b : encoded) EXPECT_TRUE(b >= 0x20 && b != 0x7f && b != ' ') << encoded.toStdString();
    for (const char delimiter : {'?', '#', '&', ';', '='})
        EXPECT_FALSE(encoded.contains(delimiter)) << encoded.toStdString();
    for (const QUrl& url : {links.front(), QUrl::fromEncoded(encoded, QUrl::StrictMode)}) {
        EXPECT_TRUE(url.isValid());
        EXPECT_EQ(url.scheme(), scheme);
        EXPECT_FALSE(url.hasQuery());
        EXPECT_FALSE(url.hasFragment());
        EXPECT_TRUE(url.authority().isEmpty());
        EXPECT_EQ(url.path(QUrl::FullyDecoded).toStdString(), c.address->toStdString());
        EXPECT_EQ(url.toString().toStdString(), c.shown.toStdString());
    }
}

}  // namespace cvl::test
