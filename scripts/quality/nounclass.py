#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Classes the words of the second part of data/noun-words.tsv by the parts of
speech Princeton WordNet 3.0 gives them (Debian package `wordnet-base`,
/usr/share/wordnet/index.*; WordNet licence, free to use and redistribute
with its notice, compatible with the project's licence).

The first part of the file, words of program messages, is classed by hand and
left as it is. The second part, frequent words of Debian's English
documentation, starts at the marker line below; this script rewrites its
classes:

  A  an adjective, when WordNet's adjective senses are the most used ones
  P  a past or present participle whose verb WordNet knows ("accomplished")
     when it is read as an adjective
  V  a noun whose verb senses are used at least as often as its noun ones
     (by WordNet's tagged senses, or by its senses when none is tagged)
  N  any other noun
  a word WordNet knows neither as a noun nor as an adjective is dropped

  nounclass.py           rewrites data/noun-words.tsv in place
  nounclass.py --check   prints what would change and exits 1 if anything would
"""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLE = os.path.join(ROOT, "data", "noun-words.tsv")
WORDNET = "/usr/share/wordnet"
MARKER = "# Classed from WordNet by scripts/quality/nounclass.py:"


def read_index(pos):
    """word -> (senses, senses tagged in WordNet's concordance)."""
    senses = {}
    with open(os.path.join(WORDNET, "index." + pos), encoding="utf-8") as f:
        for line in f:
            if line.startswith(" "):
                continue
            fields = line.split()
            pointers = int(fields[3])
            count = int(fields[2])
            tagged = int(fields[5 + pointers])
            senses[fields[0]] = (count, tagged)
    return senses


def read_exceptions(pos):
    forms = {}
    with open(os.path.join(WORDNET, pos + ".exc"), encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if len(fields) >= 2:
                forms[fields[0]] = fields[1]
    return forms


class WordNet:
    def __init__(self):
        self.noun = read_index("noun")
        self.verb = read_index("verb")
        self.adj = read_index("adj")
        self.verb_forms = read_exceptions("verb")

    def verb_root(self, word):
        if word in self.verb_forms:
            return self.verb_forms[word]
        for suffix, ending in (("ied", "y"), ("ed", "e"), ("ed", ""), ("ing", "e"), ("ing", "")):
            if word.endswith(suffix):
                root = word[: -len(suffix)] + ending
                if root in self.verb:
                    return root
                # doubled consonant: stopped, running
                if len(root) > 2 and root[-1] == root[-2] and root[:-1] in self.verb:
                    return root[:-1]
        return None

    def classify(self, word):
        n, tn = self.noun.get(word, (0, 0))
        v, tv = self.verb.get(word, (0, 0))
        a, ta = self.adj.get(word, (0, 0))
        if a and (not n or (ta, a) > (tn, n)):
            if word.endswith(("ed", "ing", "en")) and self.verb_root(word):
                return "P"
            return "A"
        if n:
            if v and ((tv and tv >= tn) or (not tv and not tn and v >= n)):
                return "V"
            return "N"
        return None


def main():
    check = "--check" in sys.argv[1:]
    with open(TABLE, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if MARKER not in lines:
        sys.exit(f"{TABLE}: no line '{MARKER}'")
    cut = lines.index(MARKER) + 1
    head = lines[:cut]
    rest = [line for line in lines[cut:] if line]
    comments = [line for line in rest if line.startswith("#")]
    words = [line.split("\t")[0] for line in rest if not line.startswith("#")]
    wordnet = WordNet()
    rows, dropped = [], []
    for word in sorted(set(words)):
        cls = wordnet.classify(word.lower())
        if cls:
            rows.append(f"{word}\t{cls}")
        else:
            dropped.append(word)
    new = "\n".join(head + comments + rows) + "\n"
    old = "\n".join(lines)
    for word in dropped:
        print(f"{word}: neither noun nor adjective in WordNet, dropped", file=sys.stderr)
    if check:
        if new != old:
            print("noun-words.tsv differs from what WordNet gives", file=sys.stderr)
            sys.exit(1)
        return
    with open(TABLE, "w", encoding="utf-8") as f:
        f.write(new)
    print(f"{len(rows)} words classed, {len(dropped)} dropped", file=sys.stderr)


if __name__ == "__main__":
    main()
