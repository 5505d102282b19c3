/*
 * Tests TSettingsStore's value encoding over a memory backend. Booleans read "2" as true and "0"
 * or "-1" as false, and use the default for "yes" or empty text. An integer with trailing
 * characters gives its default, booleans are written as "1", and OpenSection succeeds only for a
 * section that holds a written value.
 */
#include "settings/SettingsStore.h"
#include "settings/MemorySettingsBackend.h"

#include <gtest/gtest.h>

using namespace dravent;

TEST(Reg, ValueEncoding) {
    TMemorySettingsBackend Backend;
    TSettingsStore Reg(Backend);
    EXPECT_TRUE(Reg.ReadBool("PROGRAM", "L3", true)); // nothing stored: default
    EXPECT_EQ(Backend.WriteCount(), 0);
    struct Case {
        const char* Stored;
        bool Default, Expected;
    };
    for (const Case& C :
         {Case{"2", false, true}, Case{"-1", true, false}, Case{"0", true, false},
          Case{"yes", false, false}, Case{"yes", true, true}, Case{"", true, true}}) {
        Backend.Write("PROGRAM", "L3", C.Stored);
        EXPECT_EQ(Reg.ReadBool("PROGRAM", "L3", C.Default), C.Expected) << C.Stored;
    }
    Reg.WriteInteger("PROXY", "PORT", 8100);
    EXPECT_EQ(Reg.ReadInteger("PROXY", "PORT", 8080), 8100);
    Backend.Write("PROXY", "PORT", "81x");
    EXPECT_EQ(Reg.ReadInteger("PROXY", "PORT", 8080), 8080);
    Reg.WriteBool("EFF", "CUSTOM1", true);
    EXPECT_EQ(Reg.ReadString("EFF", "CUSTOM1", ""), "1");
    Reg.Section = "EFF";
    EXPECT_TRUE(Reg.OpenSection());
    Reg.Section = "USER";
    EXPECT_FALSE(Reg.OpenSection());
}
