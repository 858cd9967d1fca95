#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes a bot library for the benchmarks: FILES bot files (.kbo) of 32 bots each, every entry
written, each bot's name its own, faces, classes, skins, voices and weapons drawn from a few.

Usage: bench/make_library.py FOLDER FILES
"""
import os
import sys

NAMES = ["Viper", "Talon", "Raven", "Nova", "Frost", "Havoc", "Onyx"]
FACES = ["CommandoSkins.Blake", "CommandoSkins.Gorn", "SoldierSkins.Brock", "FCommandoSkins.Anna"]
CLASSES = ["BotPack.TMale1Bot", "BotPack.TMale2Bot", "BotPack.TFemale1Bot", "BotPack.TBossBot"]
SKINS = ["CommandoSkins.cmdo", "SoldierSkins.blkt", "FCommandoSkins.daco", "BossSkins.boss"]
VOICES = ["BotPack.VoiceMaleOne", "BotPack.VoiceMaleTwo", "BotPack.VoiceFemaleOne"]
WEAPONS = ["Botpack.ShockRifle", "Botpack.PulseGun", "Botpack.Minigun2", "Botpack.UT_Eightball"]


def bot_lines(number, slot):
    s = "[%d]=" % slot
    pick = lambda table: table[(number * 7 + slot) % len(table)]
    return ("BotNames%s%s%d\r\n" % (s, NAMES[number % len(NAMES)], number) +
            "BotFaces%s%s\r\n" % (s, pick(FACES)) +
            "BotTeams%s%d\r\n" % (s, 255 if number % 3 else number % 4) +
            "BotClasses%s%s\r\n" % (s, pick(CLASSES)) +
            "BotSkins%s%s\r\n" % (s, pick(SKINS)) +
            "VoiceType%s%s\r\n" % (s, pick(VOICES)) +
            "BotSkills%s%.6f\r\n" % (s, (number % 8) / 2) +
            "BotAccuracy%s%.6f\r\n" % (s, (number % 10) / 10) +
            "CombatStyle%s%.6f\r\n" % (s, (number % 5) / 4 - 0.5) +
            "Alertness%s%.6f\r\n" % (s, (number % 7) / 7) +
            "Camping%s%.6f\r\n" % (s, (number % 3) / 3) +
            "StrafingAbility%s%.6f\r\n" % (s, (number % 9) / 9) +
            "FavoriteWeapon%s%s\r\n" % (s, pick(WEAPONS)) +
            "BotJumpy%s%d\r\n" % (s, number % 2))


def main():
    folder, files = sys.argv[1], int(sys.argv[2])
    os.makedirs(folder, exist_ok=True)
    for file in range(files):
        text = "[Botpack.ChallengeBotInfo]\r\n" + "".join(
            bot_lines(file * 32 + slot, slot) for slot in range(32))
        with open(os.path.join(folder, "bots%05d.kbo" % file), "w", newline="") as out:
            out.write(text)


if __name__ == "__main__":
    main()
