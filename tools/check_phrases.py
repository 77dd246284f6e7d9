#!/usr/bin/env python3
"""Checks the puzzle source files in content/source/ (format: content/source/README.md).

Verifies the file layout, the allowed characters and word shapes, the length limits, the phrase
and puzzle counts of every pack, that every word can be cut by the phrase slicer under its rules
(and, for daily puzzles, by its easy slicing), the fixed pieces of hand-sliced phrases, the token
sets and their use, the special-event records, and that no phrase occurs twice in the game.

Usage: tools/check_phrases.py [SOURCE_DIR]     (default: content/source next to this script's parent)
Exit status 0 when there is no error; warnings are printed but do not fail the check.
"""

import datetime
import itertools
import json
import math
import re
import sys
from pathlib import Path

# --- limits -------------------------------------------------------------------------------------

MAX_PHRASE_CHARS = 40  # the phrase box shows at most three lines of word slots
MAX_WORD_CHARS = 12  # a word of 11+ characters is huge and must be cut into 4 or 5 pieces
MIN_WORDS, MAX_WORDS = 1, 8
MAX_PREFIX_CHARS = 34  # the clue heading is one line above the phrase box
MAX_CAPTION_CHARS = 80
MAX_TITLE_CHARS = 28
MAX_NOTIFICATION_CHARS = 40

# Slicer settings (defaults of PuzzleGeneratorConfig).
BIG_WORD_SIZE = 8
HUGE_WORD_SIZE = 11
MAX_PIECES = 5
MIN_PIECES_BIG_WORD = 3
MIN_PIECES_HUGE_WORD = 4

TOKEN_SET_SIZE = 5  # slots of a token set on the collection screen
GAME_MODES = {"classic": 0, "daily": 1, "special": 2}

CLASSIC_CHAPTERS = range(1, 7)
CLASSIC_MIN_PUZZLES = 8
CLASSIC_PHRASES = (2, 5)
TUTORIAL_PHRASES = (1, 5)
DAILY_MONTHS = range(1, 13)
DAILY_PUZZLES = 31
DAILY_PHRASES = (2, 3)
SPECIAL_MIN_PACKS = 2
SPECIAL_PUZZLES = 1
SPECIAL_PHRASES = (7, 7)  # one phrase for each day of the event's week

# The tutorial puzzle: its one phrase, its fixed pieces by portion (the board tutorial's drag rule
# works on these fragments), and that it carries no clue heading.
TUTORIAL_PHRASE = "GOOD LUCK"
TUTORIAL_PORTIONS = {0: {"GO", "OD"}, 1: {"LU", "CK"}}

ALLOWED_CHARS = set("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ',.!?-")
PUNCTUATION = set("',.!?-")
# Letters or digits, joined inside the word by single apostrophes or hyphens, with at most one
# closing comma, full stop, exclamation or question mark.
WORD_SHAPE = re.compile(r"^[A-Z0-9]+(?:['-][A-Z0-9]+)*[,.!?]?$")
TAG_SHAPE = re.compile(r"^[a-z0-9]+(?:-[a-z0-9]+)*$")
PHRASE_TAGS = {"SHAREABLE", "RATING"}
PACK_ID = re.compile(r"^(classic_(\d+)|daily_01_(\d\d)|special_[a-z0-9]+(?:_[a-z0-9]+)*)$")
THEME_ID = re.compile(r"^THEME_[A-Z0-9_]+$")

PUZZLE_KEYS = {"prefix", "caption", "tags", "phrases"}
PHRASE_KEYS = {"phrase", "token", "tokenWord", "tags", "slicing", "pieces", "portions"}
EVENT_KEYS = {"id", "cycleId", "week", "themeId", "tokenSetId", "title", "description", "notification"}


class Report:
    def __init__(self):
        self.errors = []
        self.warnings = []

    def error(self, where, text):
        self.errors.append(f"{where}: {text}")

    def warn(self, where, text):
        self.warnings.append(f"{where}: {text}")


# --- words and the slicer's rules ----------------------------------------------------------------


def split_words(phrase):
    """The phrase's words as the puzzle reader splits them (upper case, punctuation kept)."""
    return phrase.upper().split()


def clean(word):
    return "".join(ch for ch in word if ch.isalnum())


def cuts(word):
    """Every way the slicer can cut the word: lists of fragments, left to right.

    A cut falls between two letters (or digits); punctuation between them goes with the piece on
    its left when that piece was cut from the front and with the piece on its right when cut from
    the end, so both placements are possible. A word of one or two letters is never cut, and a
    longer word is always cut at least once (its first piece never takes the whole word).
    """
    # Split into letter units, each with the punctuation that follows it.
    units = []
    lead = ""
    for ch in word:
        if ch in PUNCTUATION:
            if units:
                units[-1][1] += ch
            else:
                lead += ch
        else:
            units.append([ch, ""])
    if not units:
        return [[word]]
    units[0][0] = lead + units[0][0]
    count = len(units)
    if count <= 2:
        return [[word]]
    result = []
    for mask in range(1, 1 << (count - 1)):
        boundaries = [i for i in range(count - 1) if mask >> i & 1]
        # At each boundary the punctuation after unit i goes left (0) or right (1).
        choices = [(0, 1) if units[i][1] else (0,) for i in boundaries]
        for placement in itertools.product(*choices):
            fragments = []
            current = ""
            for i, (letter, punct) in enumerate(units):
                current += letter
                if i in boundaries:
                    side = placement[boundaries.index(i)]
                    if side == 0:
                        fragments.append(current + punct)
                        current = ""
                    else:
                        fragments.append(current)
                        current = punct
                else:
                    current += punct
            fragments.append(current)
            result.append(fragments)
    return result


def passes_rules(word, fragments):
    """The slicer's rules that always apply (the no-2-letter-starts rule is left out: it applies
    only to some phrases and gives way when it cannot be met)."""
    m = len(fragments)
    if m > 1 and m > MAX_PIECES:
        return False
    if any(len(a) == 1 and len(b) == 1 for a, b in zip(fragments, fragments[1:])):
        return False
    if m > 1 and len(word) >= HUGE_WORD_SIZE and m < MIN_PIECES_HUGE_WORD:
        return False
    if m > 1 and len(word) >= BIG_WORD_SIZE and m < MIN_PIECES_BIG_WORD:
        return False
    if m > 1 and (fragments[-1] == "ING" or fragments[-2:] in (["IN", "G"], ["I", "NG"])):
        return False
    if m > 1 and any(len(f) == 1 and f in PUNCTUATION for f in fragments):
        return False
    return True


def passes_validation(fragments, is_token, whole_words):
    """The generator's final test of a cut word: no closing single S (except on the token word) and
    no piece that spells a whole word of three or more letters of the phrase."""
    if not is_token and clean(fragments[-1]).lower() == "s":
        return False
    return not any(f in whole_words for f in fragments)


def easy_cuts(word):
    """The cuts of the easy slicing: every piece has the same number of letters (half the word's
    length up to 7 characters, a third beyond), each cut from the front or the end."""
    n = len(word)
    size = math.ceil(n / 2) if n <= 7 else math.ceil(n / 3)
    results = set()

    def letters(s):
        return sum(1 for ch in s if ch not in PUNCTUATION)

    def take_front(rest, c):
        taken, i = 0, 0
        while i < len(rest) and taken < c:
            if rest[i] not in PUNCTUATION:
                taken += 1
            i += 1
        while i < len(rest) and rest[i] in PUNCTUATION:
            i += 1
        return rest[:i], rest[i:]

    def take_back(rest, c):
        taken, i = 0, len(rest)
        while i > 0 and taken < c:
            i -= 1
            if rest[i] not in PUNCTUATION:
                taken += 1
        while i > 0 and rest[i - 1] in PUNCTUATION:
            i -= 1
        return rest[i:], rest[:i]

    def walk(rest, front, back):
        if not rest:
            results.add(tuple(front + back))
            return
        d = letters(rest)
        c = size
        if not front and not back:
            c = d if d <= 2 else min(c, d - 1)
        c = min(c, d)
        if c == 0:  # only punctuation is left
            piece, remainder = take_front(rest, 0)
            walk(remainder, front + [piece], back)
            return
        piece, remainder = take_front(rest, c)
        walk(remainder, front + [piece], back)
        piece, remainder = take_back(rest, c)
        walk(remainder, front, [piece] + back)

    walk(word, [], [])
    return [list(r) for r in results]


# --- checks --------------------------------------------------------------------------------------


def check_text(report, where, value, limit, sentence=False):
    if not isinstance(value, str) or not value.strip():
        report.error(where, "must be a non-empty text")
        return False
    if value != value.strip() or "  " in value:
        report.error(where, f"stray blanks in {value!r}")
    if len(value) > limit:
        report.error(where, f"{len(value)} characters, more than {limit}: {value!r}")
    if sentence and value[-1] not in ".!?":
        report.error(where, f"should end as a sentence: {value!r}")
    if '"' in value:
        report.error(where, "no double quotation marks")
    return True


def check_tags(report, where, tags, allowed=None, shape=None):
    if not isinstance(tags, list) or not tags or not all(isinstance(t, str) for t in tags):
        report.error(where, "tags must be a non-empty list of texts")
        return
    if len(set(tags)) != len(tags):
        report.error(where, f"repeated tag in {tags}")
    for tag in tags:
        if allowed is not None and tag not in allowed:
            report.error(where, f"unknown tag {tag!r} (allowed: {sorted(allowed)})")
        if shape is not None and not shape.match(tag):
            report.error(where, f"tag {tag!r} should be lower-case words joined by hyphens")


def check_phrase_text(report, where, phrase):
    """Characters, words and lengths of one phrase. Returns its words or None."""
    if not isinstance(phrase, str) or not phrase:
        report.error(where, "phrase must be a non-empty text")
        return None
    bad = sorted(set(phrase) - ALLOWED_CHARS)
    if bad:
        report.error(where, f"characters not allowed {bad} in {phrase!r}")
        return None
    if phrase != phrase.strip() or "  " in phrase:
        report.error(where, f"phrase has stray blanks: {phrase!r}")
    if len(phrase) > MAX_PHRASE_CHARS:
        report.error(where, f"phrase has {len(phrase)} characters, more than {MAX_PHRASE_CHARS}: {phrase!r}")
    words = split_words(phrase)
    if not MIN_WORDS <= len(words) <= MAX_WORDS:
        report.error(where, f"phrase has {len(words)} words: {phrase!r}")
    for word in words:
        if not WORD_SHAPE.match(word):
            report.error(where, f"word {word!r} is not letters with inner ' or - and closing , . ! ?")
        if len(word) > MAX_WORD_CHARS:
            report.error(where, f"word {word!r} is longer than {MAX_WORD_CHARS} characters")
    return words


def check_sliceable(report, where, words, token_word, easy):
    whole_words = {w for w in words if len(clean(w)) >= 3}
    seen_token = False
    for word in words:
        is_token = token_word is not None and word == token_word and not seen_token
        seen_token = seen_token or is_token
        if not any(passes_rules(word, f) and passes_validation(f, is_token, whole_words) for f in cuts(word)):
            report.error(where, f"the slicer can find no valid cut of {word!r}")
        if easy and not any(passes_validation(f, is_token, whole_words) for f in easy_cuts(word)):
            report.error(where, f"the easy slicing can find no valid cut of {word!r}")


def slicing_phrase(slicing):
    return slicing.replace("|", "").replace("<", "").replace(">", "")


def check_slicing(report, where, phrase, slicing):
    if not isinstance(slicing, str) or not slicing:
        report.error(where, "slicing must be a non-empty text")
        return None
    if slicing_phrase(slicing) != phrase:
        report.error(where, f"slicing {slicing!r} does not spell the phrase {phrase!r}")
        return None
    result = []
    for word in slicing.split(" "):
        parts = word.split("|")
        if not word or any(not p for p in parts):
            report.error(where, f"slicing {slicing!r} has an empty word or piece")
            return None
        fragments = []
        for part in parts:
            bubble = part.startswith("<") and part.endswith(">")
            fragments.append((part[1:-1] if bubble else part, bubble))
        result.append(fragments)
    return result


def check_pieces(report, where, phrase_index, phrase, slicing, pieces):
    """Hand-made pieces: complete records that spell the phrase as its slicing cuts it."""
    cut = check_slicing(report, where, phrase, slicing) if slicing is not None else None
    if slicing is None:
        report.error(where, "fixed pieces need the slicing they follow")
    if not isinstance(pieces, list) or not pieces:
        report.error(where, "pieces must be a non-empty list")
        return
    expected = []
    if cut is not None:
        for row, fragments in enumerate(cut):
            col = 0
            for text, bubble in fragments:
                expected.append((row, col, text, bubble))
                col += len(text)
    found = []
    for n, piece in enumerate(pieces):
        pw = f"{where} piece {n}"
        keys = {"tiles", "portionIndex", "phraseSpawnIndex", "phraseSolveIndex", "startCoords", "answerCoords"}
        if not isinstance(piece, dict) or set(piece) - keys or "tiles" not in piece or "answerCoords" not in piece:
            report.error(pw, f"a piece needs 'tiles' and 'answerCoords' and only the keys {sorted(keys)}")
            continue
        text = ""
        for k, tile in enumerate(piece["tiles"]):
            ok = (
                isinstance(tile, dict)
                and isinstance(tile.get("value"), str)
                and len(tile["value"]) == 1
                and tile.get("localCoords") == {"col": k, "row": 0}
            )
            if not ok:
                report.error(pw, f"tile {k} must be one character at local column {k}, row 0")
                break
            text += tile["value"]
        for key in ("portionIndex", "phraseSpawnIndex", "phraseSolveIndex"):
            if not isinstance(piece.get(key), int) or piece[key] < 0:
                report.error(pw, f"{key} must be a whole number of at least 0")
        if piece.get("phraseSolveIndex") != phrase_index:
            report.error(pw, f"phraseSolveIndex must be the phrase's own index {phrase_index}")
        spawn = piece.get("phraseSpawnIndex")
        if spawn not in (phrase_index, phrase_index - 1):
            report.error(pw, "phraseSpawnIndex must be the phrase's index or the one before")
        for key in ("answerCoords", "startCoords"):
            if key in piece and (set(piece[key]) != {"col", "row"} or not all(isinstance(v, int) for v in piece[key].values())):
                report.error(pw, f"{key} must be an object with whole numbers 'col' and 'row'")
        answer = piece.get("answerCoords", {})
        found.append((answer.get("row"), answer.get("col"), text, spawn == phrase_index - 1))
    if cut is not None and sorted(found, key=str) != sorted(expected, key=str):
        report.error(where, f"pieces {found} do not match the slicing {slicing!r}")
    if any("startCoords" in p for p in pieces if isinstance(p, dict)) and not all(
        "startCoords" in p for p in pieces if isinstance(p, dict)
    ):
        report.error(where, "either every piece or none carries startCoords")


def pack_kind(pack_id):
    m = PACK_ID.match(pack_id)
    if not m:
        return None, None
    if m.group(2) is not None:
        return "classic", int(m.group(2))
    if m.group(3) is not None:
        return "daily", int(m.group(3))
    return "special", None


def check_pack(report, path, data, game):
    where = path.name
    if not isinstance(data, dict):
        report.error(where, "a pack file is one JSON object")
        return
    pack_id = data.get("id")
    if pack_id != path.stem:
        report.error(where, f"id {pack_id!r} must equal the file name {path.stem!r}")
        return
    kind, number = pack_kind(pack_id)
    if kind is None:
        report.error(where, "id must be classic_N, daily_01_MM or special_name")
        return
    allowed = {"id", "name", "puzzles"} | ({"event"} if kind == "special" else set())
    for key in set(data) - allowed:
        report.error(where, f"unknown key {key!r}")
    check_text(report, f"{where} name", data.get("name"), MAX_TITLE_CHARS)
    puzzles = data.get("puzzles")
    if not isinstance(puzzles, list):
        report.error(where, "puzzles must be a list")
        return
    pack = {"id": pack_id, "kind": kind, "number": number, "puzzles": puzzles, "phrases": []}
    game["packs"][pack_id] = pack

    if kind == "classic" and number == 0:
        limits, count_ok = TUTORIAL_PHRASES, len(puzzles) >= 1
    elif kind == "classic":
        limits, count_ok = CLASSIC_PHRASES, len(puzzles) >= CLASSIC_MIN_PUZZLES
    elif kind == "daily":
        limits, count_ok = DAILY_PHRASES, len(puzzles) == DAILY_PUZZLES
    else:
        limits, count_ok = SPECIAL_PHRASES, len(puzzles) == SPECIAL_PUZZLES
    if not count_ok:
        report.error(where, f"{len(puzzles)} puzzles is not a right number for a {kind} pack")

    prefixes = {}
    for p, puzzle in enumerate(puzzles):
        pw = f"{where} puzzle {p}"
        if not isinstance(puzzle, dict):
            report.error(pw, "a puzzle is a JSON object")
            continue
        for key in set(puzzle) - PUZZLE_KEYS:
            report.error(pw, f"unknown key {key!r}")
        tutorial = kind == "classic" and number == 0 and p == 0
        if tutorial:
            if "prefix" in puzzle:
                report.error(pw, "the tutorial puzzle has no clue heading")
        elif check_text(report, f"{pw} prefix", puzzle.get("prefix"), MAX_PREFIX_CHARS):
            prefix = puzzle["prefix"]
            if prefix in prefixes:
                report.error(pw, f"clue heading {prefix!r} repeats puzzle {prefixes[prefix]}")
            prefixes[prefix] = p
            game["prefixes"].setdefault(prefix, []).append(pw)
        if check_text(report, f"{pw} caption", puzzle.get("caption"), MAX_CAPTION_CHARS, sentence=True):
            if re.match(r"(puzzle |event )?designed by", puzzle["caption"], re.IGNORECASE):
                report.error(pw, "a caption that starts 'Designed by' is shown as a designer credit")
        check_tags(report, f"{pw} tags", puzzle.get("tags"), shape=TAG_SHAPE)
        phrases = puzzle.get("phrases")
        if not isinstance(phrases, list):
            report.error(pw, "phrases must be a list")
            continue
        if not limits[0] <= len(phrases) <= limits[1]:
            report.error(pw, f"{len(phrases)} phrases, expected {limits[0]} to {limits[1]}")
        for i, entry in enumerate(phrases):
            check_phrase(report, f"{pw} phrase {i}", entry, i, pack, p, game, tutorial)
        check_no_giveaway(report, pw, puzzle, phrases)

    if kind == "special":
        check_event(report, where, data.get("event"), pack, game)


def word_key(text):
    """Words in upper case with their punctuation dropped, padded so whole-word matches can be found."""
    return " " + " ".join(w for w in (clean(w) for w in text.upper().split()) if w) + " "


def check_no_giveaway(report, where, puzzle, phrases):
    """The clue heading and the caption are shown with the puzzle and must not spell out one of its phrases."""
    for key in ("prefix", "caption"):
        text = puzzle.get(key)
        if not isinstance(text, str):
            continue
        for entry in phrases:
            phrase = entry.get("phrase") if isinstance(entry, dict) else None
            if isinstance(phrase, str) and phrase.strip() and word_key(phrase) in word_key(text):
                report.error(where, f"the {key} {text!r} gives away the phrase {phrase!r}")


def check_phrase(report, where, entry, index, pack, puzzle_index, game, tutorial):
    if not isinstance(entry, dict):
        report.error(where, "a phrase is a JSON object")
        return
    for key in set(entry) - PHRASE_KEYS:
        report.error(where, f"unknown key {key!r}")
    phrase = entry.get("phrase")
    words = check_phrase_text(report, where, phrase)
    if words is None:
        return
    pack["phrases"].append(phrase)
    game["phrases"].setdefault(" ".join(clean(w) for w in words), []).append(f"{where} {phrase!r}")
    if "tags" in entry:
        check_tags(report, f"{where} tags", entry["tags"], allowed=PHRASE_TAGS)

    token, token_word = entry.get("token"), entry.get("tokenWord")
    if (token is None) != (token_word is None):
        report.error(where, "token and tokenWord come together")
        token = token_word = None
    if token is not None:
        if not isinstance(token, str) or not isinstance(token_word, str):
            report.error(where, "token and tokenWord are texts")
            token = token_word = None
        elif words.count(token_word) != 1:
            report.error(where, f"token word {token_word!r} must be exactly one plain word of {phrase!r}")
        else:
            game["token_uses"].append((token, pack["id"], pack["kind"], puzzle_index, index, where))

    if "portions" in entry:
        check_portions(report, where, words, entry)
    if "pieces" in entry:
        check_pieces(report, where, index, phrase, entry.get("slicing"), entry["pieces"])
    elif "slicing" in entry:
        check_slicing(report, where, phrase, entry["slicing"])
    else:
        check_sliceable(report, where, words, token_word, easy=pack["kind"] == "daily")

    if tutorial:
        check_tutorial(report, where, phrase, entry)


def check_portions(report, where, words, entry):
    """Generated pieces by portion: one portion index per word, from 0, each the same as the word
    before or one more. Fixed pieces carry their own portions."""
    portions = entry["portions"]
    if "pieces" in entry:
        report.error(where, "fixed pieces carry their own portions; leave out 'portions'")
        return
    if not isinstance(portions, list) or len(portions) != len(words):
        report.error(where, f"portions must list one portion index for each of the {len(words)} words")
        return
    previous = None
    for value in portions:
        allowed = {0} if previous is None else {previous, previous + 1}
        if not isinstance(value, int) or isinstance(value, bool) or value not in allowed:
            report.error(where, f"portions {portions!r} must start at 0 and grow by at most 1 from word to word")
            return
        previous = value


def check_tutorial(report, where, phrase, entry):
    if phrase != TUTORIAL_PHRASE:
        report.error(where, f"the tutorial phrase is {TUTORIAL_PHRASE!r}")
        return
    pieces = entry.get("pieces")
    if not isinstance(pieces, list):
        report.error(where, "the tutorial phrase carries its fixed pieces")
        return
    portions = {}
    for piece in pieces:
        if isinstance(piece, dict) and isinstance(piece.get("tiles"), list):
            text = "".join(t.get("value", "") for t in piece["tiles"] if isinstance(t, dict))
            portions.setdefault(piece.get("portionIndex"), set()).add(text)
    if portions != TUTORIAL_PORTIONS:
        report.error(where, f"tutorial pieces by portion {portions} should be {TUTORIAL_PORTIONS}")
    if not all(isinstance(p, dict) and "startCoords" in p for p in pieces):
        report.error(where, "the tutorial pieces need their board positions (startCoords)")


def saturday_weeks(year):
    first = datetime.date(year, 1, 1)
    first += datetime.timedelta((5 - first.weekday()) % 7)
    return (datetime.date(year, 12, 31) - first).days // 7 + 1


def check_event(report, where, event, pack, game):
    if not isinstance(event, dict):
        report.error(where, "a special-event pack needs its 'event' object")
        return
    for key in set(event) - EVENT_KEYS:
        report.error(where, f"unknown event key {key!r}")
    for key in EVENT_KEYS - set(event):
        report.error(where, f"event key {key!r} is missing")
    check_text(report, f"{where} event title", event.get("title"), MAX_TITLE_CHARS)
    check_text(report, f"{where} event description", event.get("description"), MAX_CAPTION_CHARS, sentence=True)
    check_text(report, f"{where} event notification", event.get("notification"), MAX_NOTIFICATION_CHARS)
    if not isinstance(event.get("id"), str) or not re.match(r"^[a-z0-9_]+$", event["id"]):
        report.error(where, "event id must be lower-case letters, digits and underscores")
    if not isinstance(event.get("themeId"), str) or not THEME_ID.match(event["themeId"]):
        report.error(where, "event themeId must look like THEME_NAME")
    cycle, week = event.get("cycleId"), event.get("week")
    if not (isinstance(cycle, str) and re.match(r"^\d{4}$", cycle)):
        report.error(where, "cycleId must be a year of four digits, as text")
    elif not (isinstance(week, int) and 1 <= week <= saturday_weeks(int(cycle))):
        report.error(where, f"week must be 1 to {saturday_weeks(int(cycle))} in {cycle}")
    game["events"].append((event, pack["id"], where))


def check_tokens(report, path, data, game):
    where = path.name
    if not isinstance(data, list):
        report.error(where, "the token file is a JSON list of token sets")
        return
    sets = game["sets"]
    tokens = game["tokens"]
    for s, entry in enumerate(data):
        sw = f"{where} set {s}"
        keys = {"id", "name", "gameMode", "themeId", "tokens"}
        if not isinstance(entry, dict) or set(entry) != keys:
            report.error(sw, f"a set has exactly the keys {sorted(keys)}")
            continue
        set_id = entry["id"]
        if not isinstance(set_id, str) or not re.match(r"^[a-z0-9_]+$", set_id):
            report.error(sw, "set id must be lower-case letters, digits and underscores")
            continue
        if set_id in sets:
            report.error(sw, f"set id {set_id!r} repeats")
            continue
        sets[set_id] = entry
        check_text(report, f"{sw} name", entry["name"], MAX_TITLE_CHARS)
        if entry["gameMode"] not in (0, 1, 2):
            report.error(sw, "gameMode is 0 (classic), 1 (daily) or 2 (special event)")
        if not isinstance(entry["themeId"], str) or not THEME_ID.match(entry["themeId"]):
            report.error(sw, "themeId must look like THEME_NAME")
        members = entry["tokens"]
        if not isinstance(members, list) or not 1 <= len(members) <= TOKEN_SET_SIZE:
            report.error(sw, f"a set holds 1 to {TOKEN_SET_SIZE} tokens")
            continue
        bits = set()
        for t, token in enumerate(members):
            tw = f"{sw} token {t}"
            tkeys = {"id", "setIndex", "sheet", "sheetIndex", "description"}
            if not isinstance(token, dict) or set(token) != tkeys:
                report.error(tw, f"a token has exactly the keys {sorted(tkeys)}")
                continue
            token_id = token["id"]
            if not isinstance(token_id, str) or not re.match(rf"^{re.escape(set_id)}_\d\d$", token_id):
                report.error(tw, f"token id {token_id!r} should be {set_id}_NN")
                continue
            if token_id in tokens:
                report.error(tw, f"token id {token_id!r} repeats")
            tokens[token_id] = set_id
            if not isinstance(token["setIndex"], int) or not 0 <= token["setIndex"] <= 31 or token["setIndex"] in bits:
                report.error(tw, "setIndex must be a distinct bit 0 to 31 within the set")
            bits.add(token["setIndex"])
            picture = (token["sheet"], token["sheetIndex"])
            if not isinstance(token["sheet"], str) or not isinstance(token["sheetIndex"], int) or picture in game["pictures"]:
                report.error(tw, f"sheet and sheetIndex must name a picture of its own, not {picture}")
            game["pictures"].add(picture)
            check_text(report, f"{tw} description", token["description"], 120, sentence=True)


def check_game(report, game):
    packs = game["packs"]
    expected = {f"classic_{n}" for n in range(0, max(CLASSIC_CHAPTERS) + 1)}
    expected |= {f"daily_01_{m:02d}" for m in DAILY_MONTHS}
    for pack_id in sorted(expected - set(packs)):
        report.error("game", f"pack {pack_id} is missing")
    specials = [p for p in packs.values() if p["kind"] == "special"]
    if len(specials) < SPECIAL_MIN_PACKS:
        report.error("game", f"{len(specials)} special-event packs, expected at least {SPECIAL_MIN_PACKS}")
    extra = sorted(p for p in packs if packs[p]["kind"] == "classic" and packs[p]["number"] > max(CLASSIC_CHAPTERS))
    if extra:
        report.warn("game", f"chapters beyond {max(CLASSIC_CHAPTERS)}: {extra}")

    # Chapters grow harder: their phrases grow longer on average.
    means = []
    for n in CLASSIC_CHAPTERS:
        pack = packs.get(f"classic_{n}")
        if pack and pack["phrases"]:
            means.append((n, sum(map(len, pack["phrases"])) / len(pack["phrases"])))
    for (a, ma), (b, mb) in zip(means, means[1:]):
        if mb <= ma:
            report.error("game", f"classic_{b} (mean {mb:.1f} characters) is not longer than classic_{a} ({ma:.1f})")
    game["means"] = means

    # No phrase twice; a phrase that sits inside another is suspicious.
    for key, places in game["phrases"].items():
        if len(places) > 1:
            report.error("game", f"duplicate phrase: {'; '.join(places)}")
    keys = sorted(game["phrases"], key=len)
    padded = {k: f" {k} " for k in keys}
    for i, short in enumerate(keys):
        for long in keys[i + 1 :]:
            if len(long) > len(short) and padded[short] in padded[long]:
                report.warn("game", f"{game['phrases'][short][0]} lies inside {game['phrases'][long][0]}")
    for prefix, places in game["prefixes"].items():
        if len(places) > 1:
            report.warn("game", f"clue heading {prefix!r} is used {len(places)} times: {', '.join(places)}")

    # Tokens: each used by exactly one phrase, of a pack of the set's game mode; one pack per set.
    used = {}
    set_packs = {}
    for token, pack_id, kind, puzzle, phrase, where in game["token_uses"]:
        if token not in game["tokens"]:
            report.error(where, f"token {token!r} is not in tokens.json")
            continue
        if token in used:
            report.error(where, f"token {token!r} is already unlocked by {used[token]}")
        used[token] = where
        set_id = game["tokens"][token]
        if game["sets"][set_id]["gameMode"] != GAME_MODES[kind]:
            report.error(where, f"token {token!r} of set {set_id!r} has another game mode than {pack_id}")
        set_packs.setdefault(set_id, set()).add(pack_id)
    for token in sorted(set(game["tokens"]) - set(used)):
        report.error("tokens.json", f"token {token!r} is unlocked by no phrase")
    for set_id, pack_ids in set_packs.items():
        if len(pack_ids) > 1:
            report.error("tokens.json", f"set {set_id!r} is spread over {sorted(pack_ids)}")

    # Events: distinct ids and weeks, and their token set is the one their phrases unlock.
    seen_ids, seen_weeks = {}, {}
    for event, pack_id, where in game["events"]:
        for key, seen, value in (("id", seen_ids, event.get("id")), ("week", seen_weeks, (event.get("cycleId"), event.get("week")))):
            if value in seen:
                report.error(where, f"event {key} {value} repeats {seen[value]}")
            seen[value] = where
        set_id = event.get("tokenSetId")
        if set_id not in game["sets"]:
            report.error(where, f"event token set {set_id!r} is not in tokens.json")
        elif game["sets"][set_id]["gameMode"] != GAME_MODES["special"]:
            report.error(where, f"event token set {set_id!r} is not a special-event set")
        elif set_packs.get(set_id, set()) != {pack_id}:
            report.error(where, f"the phrases of {pack_id} must unlock the tokens of {set_id!r}")


def run(source):
    report = Report()
    game = {
        "packs": {}, "phrases": {}, "prefixes": {}, "token_uses": [], "events": [],
        "sets": {}, "tokens": {}, "pictures": set(),
    }
    files = sorted(source.glob("*.json"))
    if not files:
        report.error(str(source), "no source files")
    tokens_file = source / "tokens.json"
    loaded = {}
    for path in files:
        try:
            loaded[path] = json.loads(path.read_text(encoding="utf-8"))
        except (OSError, UnicodeDecodeError, json.JSONDecodeError) as exc:
            report.error(path.name, f"unreadable: {exc}")
    if tokens_file in loaded:
        check_tokens(report, tokens_file, loaded[tokens_file], game)
    else:
        report.error("tokens.json", "missing")
    for path, data in loaded.items():
        if path != tokens_file:
            check_pack(report, path, data, game)
    check_game(report, game)
    return report, game


def main(argv):
    default = Path(__file__).resolve().parent.parent / "content" / "source"
    source = Path(argv[1]) if len(argv) > 1 else default
    report, game = run(source)
    for line in report.warnings:
        print(f"warning: {line}")
    for line in report.errors:
        print(f"error: {line}")
    packs = game["packs"].values()
    print(
        f"{len(game['packs'])} packs, {sum(len(p['puzzles']) for p in packs)} puzzles, "
        f"{sum(len(p['phrases']) for p in packs)} phrases, {len(game['tokens'])} tokens in {len(game['sets'])} sets"
    )
    for kind in ("classic", "daily", "special"):
        chosen = [p for p in packs if p["kind"] == kind]
        print(
            f"  {kind}: {len(chosen)} packs, {sum(len(p['puzzles']) for p in chosen)} puzzles, "
            f"{sum(len(p['phrases']) for p in chosen)} phrases"
        )
    if game.get("means"):
        print("  mean phrase length by chapter: " + ", ".join(f"{n}: {m:.1f}" for n, m in game["means"]))
    print(f"{len(report.errors)} errors, {len(report.warnings)} warnings")
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
