#!/usr/bin/env python3
"""The floor of bench_mailtable: what a keeper would write with the standard library alone.

Reads an mbox with mailbox and email, takes each mail's name and first score code as
splatto-code table does (a "Name:" line next to the code, else the sender's display name),
and writes NAME<TAB>CODE lines to OUT.
"""
import email.policy
import email.utils
import html.parser
import mailbox
import re
import sys

CODE = re.compile(r"(?<![0-9A-Za-z\x80-\U0010ffff])[A-P]{8,}(?![0-9A-Za-z\x80-\U0010ffff])")
NAME = re.compile(r"^name\s*[:=-]\s*(.+)$", re.IGNORECASE)


class Text(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.parts, self.hidden = [], 0

    def handle_starttag(self, tag, attrs):
        self.hidden += tag in ("script", "style", "head")
        if tag in ("br", "p", "div", "tr", "li"):
            self.parts.append("\n")

    def handle_endtag(self, tag):
        self.hidden -= tag in ("script", "style", "head")

    def handle_data(self, data):
        if not self.hidden:
            self.parts.append(data)


def body_text(message):
    part = message.get_body(preferencelist=("plain", "html"))
    if part is None:
        return ""
    text = part.get_content()
    if part.get_content_subtype() == "html":
        parser = Text()
        parser.feed(text)
        text = "".join(parser.parts)
    return text


def entry(message):
    lines = [line.strip() for line in body_text(message).splitlines()]
    for at, line in enumerate(lines):
        found = CODE.search(line)
        if found:
            for near in lines[max(at - 1, 0):at] + lines[at + 1:at + 2]:
                named = NAME.match(near)
                if named:
                    return named.group(1).strip(), found.group(0)
            return email.utils.parseaddr(str(message["From"]))[0], found.group(0)
    return None


def main(mbox_path, out_path):
    box = mailbox.mbox(mbox_path, factory=lambda f: email.message_from_binary_file(f, policy=email.policy.default),
                       create=False)
    with open(out_path, "w", encoding="utf-8") as out:
        for message in box:
            found = entry(message)
            if found:
                out.write("%s\t%s\n" % found)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
