// The display's pass codes in "NciPassword": one digit a byte, by value; what a short, missing or odd
// image shows, and that a write changes only the codes that changed.
#include "KeypaneFixture.h"

#include "KeypaneStrings.h"
#include "Passwords.h"

using namespace keypane2;

namespace {

class Passwords : public KeypaneTest {
protected:
    void StoreHex(const QString& hex)
    {
        const ControllerData k = Keypane();
        ASSERT_EQ(Db().SetFVDataInProjDbs(k.Network_ID, k.Subnet_ID, k.Controller_ID, "NciPassword", hex), 1);
    }
    QString StoredHex()
    {
        const ControllerData k = Keypane();
        QString hex;
        Db().GetFVDataFromProjDbs(k.Network_ID, k.Subnet_ID, k.Controller_ID, "NciPassword", hex);
        return hex.toLower();
    }
};

TEST_F(Passwords, CodesAreStoredAsDigitValuesAndReadBack)
{
    ASSERT_TRUE(WritePasswordCodes(Keypane(), {"0123", "", "98"}));
    EXPECT_EQ(StoredHex(), "00010203" "00000000" "09080000");
    EXPECT_EQ(ReadPasswordCodes(Keypane()), (PasswordCodes{"0123", "0000", "9800"}))
        << "zero bytes are the digit 0 when read";
}

TEST_F(Passwords, WhatAStoredImageShows)
{
    const struct {
        const char* hex;
        PasswordCodes codes;
    } cases[] = {
        {"000000000000000000000000", {"0000", "0000", "0000"}},
        {"010203040506", {"1234", "56", ""}}, // short: partial codes
        {"", {"", "", ""}},
        {"010c0304" "09090909" "00000000", {"1<34", "9999", "0000"}}, // a byte above 9 shows as its character
    };
    for (const auto& each : cases) {
        StoreHex(QLatin1String(each.hex));
        EXPECT_EQ(ReadPasswordCodes(Keypane()), each.codes) << each.hex;
    }
}

TEST_F(Passwords, OnlyTheChangedCodesAreRewritten)
{
    // 0xd0 made a character is a zero byte: the code reads short, and is still kept as stored.
    StoreHex("010c0304" "01d00304" "09090909");
    PasswordCodes codes = ReadPasswordCodes(Keypane());
    EXPECT_EQ(codes[1], "1");
    ASSERT_TRUE(WritePasswordCodes(Keypane(), codes));
    EXPECT_EQ(StoredHex(), "010c0304" "01d00304" "09090909");

    codes[2] = "4321";
    ASSERT_TRUE(WritePasswordCodes(Keypane(), codes));
    EXPECT_EQ(StoredHex(), "010c0304" "01d00304" "04030201");
}

TEST(NewPassword, TheDialogTakesFourDigitsTwice)
{
    const QString numeric = "Please enter password with numeric characters only.";
    const QString length = "Please enter a password of length 4.";
    const struct {
        const char* code;
        const char* confirmation;
        QString message;
        bool focusNew;
    } cases[] = {
        {"0123", "0123", {}, false},
        {"12a4", "12a4", numeric, true},
        {"123", "123", length, true},
        {"", "", length, true},
        {"12 4", "12 4", numeric, true},
        {"1234", "1243", LoadString(IDS_PASSWORD_MISMATCH), false},
        {"1234", "", "Mismatch in new password and confirm password", false},
    };
    for (const auto& each : cases) {
        bool focusNew = !each.focusNew;
        EXPECT_EQ(CheckNewPassword(QLatin1String(each.code), QLatin1String(each.confirmation), focusNew), each.message)
            << each.code;
        EXPECT_EQ(focusNew, each.focusNew) << each.code;
    }
}

} // namespace
