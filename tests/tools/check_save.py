#!/usr/bin/python3
"""An independent reading of Orlumet's saves, sharing no code with the game.

With --document it decrypts a cloud document with its own PBKDF2-HMAC-SHA1 and DES-CBC
(pycryptodome) and, with --cloud-members, checks that it is one JSON object whose members
are exactly the saved game's, in order, every value a string, written in the compact form.
With --store it recomputes, with its own MD5, the check of every guarded entry in the
SQLite store of a data folder.

The secrets come from the environment (ORLUMET_CHECK_PASSWORD, ORLUMET_CHECK_PRIVATE_KEY,
ORLUMET_CHECK_KEYS joined by ";"), never from the command line, and are never printed.
Exit status: 0 all good, 1 a check failed, 2 bad usage.
"""
import argparse
import base64
import binascii
import hashlib
import json
import math
import os
import sqlite3
import sys

try:
    from Cryptodome.Cipher import DES  # Debian's python3-pycryptodome
except ImportError:
    from Crypto.Cipher import DES

PLAYER_MEMBERS = [
    "level", "grade", "money", "highMoney", "experience", "hp", "hpChargingTime", "currWorkCount",
    "workSpeed", "availableWorkCount", "processingWorkCount", "totalWorkCount", "numOfPossibleAdventure",
    "promotionPercent", "increasedPromotionPercent", "upgradeAdventureCount", "upgradeWorkCount",
    "upgradeTalingCount", "upgradeHPCount", "upgradeLeaderShipCount", "highScoreGrade", "touchHPConsume",
    "promotionFailCount", "positiveAnswerCount", "totalPositiveAnswerCount", "negativeAnswerCount",
    "totalNegativeAnswerCount", "minusHelpMaxTime", "interviewFailCount", "retirementCount", "adventureCount",
    "partTimeJobCount", "totalAdventureSuccessCount", "totalAdventureFailCount", "subGrade",
]
DOCUMENT_MEMBERS = [
    "saveDataVersion", "player", "myRetirements", "tutorialCheckList", "retirementPercents",
    "isNoMoneyToPromotion", "repayStudentLoan", "haveCar", "getMarried", "haveHouse", "winLotto",
    "motherLuxuryBag", "goodIconSNS", "goodIconReview", "goodIconBonus", "goToFaceBook", "goToZorvane",
    "goodIconCount", "clickLowRankHardWorkCount", "checkCompanySecretSpillEvent", "checkTwoJobEvent",
    "backgroundImgNum", "saveTime", "adventureChargeTime", "adventureADChargeTime", "isCheckAdventureADTime",
    "partTimeJobChargeTime", "isCheckPartTimeJobTime", "settingSound", "settingEffect", "settingPush",
    "workListStr", "bundleVersion", "achievementClearList", "achievementUpdateOkList", "mySubGradeList",
    "lowCharImgNumArr", "notiPopupCheckList", "prevGameVersion", "notiLanguagePopupCheckList",
    "isSkipOpening", "pushPermission",
]
ALWAYS_EMPTY = ["workListStr", "bundleVersion", "achievementClearList", "achievementUpdateOkList",
                "notiPopupCheckList"]
KINDS = {0: "int", 1: "float", 2: "string"}


def secrets():
    keys = os.environ.get("ORLUMET_CHECK_KEYS", "").split(";")
    password = os.environ.get("ORLUMET_CHECK_PASSWORD", "")
    private_key = os.environ.get("ORLUMET_CHECK_PRIVATE_KEY", "")
    if len(keys) != 5 or not password or not private_key:
        sys.exit("check_save: the secrets are missing from the environment")
    return password, private_key, keys


def decrypt(text, password):
    raw = base64.b64decode(text.strip(), validate=True)
    if len(raw) < 16 or len(raw) % 8 != 0:
        raise ValueError("the envelope is not an IV and whole DES blocks")
    iv, body = raw[:8], raw[8:]
    key = hashlib.pbkdf2_hmac("sha1", password.encode("utf-8"), iv, 1000, 8)
    plain = DES.new(key, DES.MODE_CBC, iv).decrypt(body)
    pad = plain[-1]
    if not 1 <= pad <= 8 or plain[-pad:] != bytes([pad]) * pad:
        raise ValueError("bad PKCS#7 padding")
    return plain[:-pad].decode("utf-8")


class Members(list):
    """A JSON object read as its (name, value) pairs in written order."""


def check_members(text):
    problems = []
    pairs = json.loads(text, object_pairs_hook=Members)
    if not isinstance(pairs, Members):
        return ["the document is not a JSON object"]
    names = [name for name, _ in pairs]
    if names != DOCUMENT_MEMBERS:
        problems.append("members differ: %s" % names)
    document = dict(pairs)
    player = document.get("player")
    if not isinstance(player, Members) or [name for name, _ in player] != PLAYER_MEMBERS:
        problems.append("player members differ")
    values = [(n, v) for n, v in pairs if n != "player"] + (player if isinstance(player, Members) else [])
    problems += ["%s is not a string" % n for n, v in values if not isinstance(v, str)]
    problems += ["%s is not empty" % n for n in ALWAYS_EMPTY if document.get(n) != ""]
    plain = json.loads(text)
    if json.dumps(plain, ensure_ascii=False, separators=(", ", ":")) != text:
        problems.append("the text is not in the compact form")
    return problems


def value_text(kind, value):
    if kind == "int":
        return str(int(value))
    if kind == "float":
        return str(math.floor(float(value) * 1000))
    return str(value)


def check_store(data_dir, private_key, keys):
    db = sqlite3.connect(os.path.join(data_dir, "prefs.sqlite3"))
    rows = {key: (kind, value) for key, kind, value in db.execute("SELECT key, kind, value FROM entries")}
    db.close()
    checked, failed, unchecked = 0, [], []
    for key, (kind, value) in sorted(rows.items()):
        if key.endswith("_encryption_check") or key.endswith("_used_key"):
            continue
        check = rows.get(key + "_encryption_check")
        index = rows.get(key + "_used_key", (0, 0))[1]
        if check is None:
            unchecked.append(key)
            continue
        checked += 1
        kind_word = KINDS.get(kind, "?")
        if not 0 <= index <= 4:
            failed.append(key)
            continue
        text = "%s_%s_%s_%s" % (kind_word, private_key, keys[index], value_text(kind_word, value))
        if hashlib.md5(text.encode("utf-8")).hexdigest() != check[1]:
            failed.append(key)
    return {"checked": checked, "failed": failed, "unchecked": unchecked}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--document", help="file holding an encrypted cloud document")
    parser.add_argument("--plain-out", help="write the decrypted document here")
    parser.add_argument("--cloud-members", action="store_true", help="check the document's members")
    parser.add_argument("--store", help="data folder whose store is checked")
    args = parser.parse_args()
    if not args.document and not args.store:
        parser.print_usage()
        return 2
    password, private_key, keys = secrets()
    report, ok = {}, True
    if args.document:
        with open(args.document, encoding="utf-8") as f:
            try:
                plain = decrypt(f.read(), password)
            except (ValueError, binascii.Error, UnicodeDecodeError) as e:
                print(json.dumps({"document": "does not decrypt: %s" % e}))
                return 1
        if args.plain_out:
            with open(args.plain_out, "w", encoding="utf-8") as out:
                out.write(plain)
        problems = check_members(plain) if args.cloud_members else []
        report["document"] = problems
        ok = ok and not problems
    if args.store:
        report["store"] = check_store(args.store, private_key, keys)
        ok = ok and not report["store"]["failed"]
    print(json.dumps(report))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
