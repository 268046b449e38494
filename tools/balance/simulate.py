#!/usr/bin/env python3
"""Plays the shipped tables with a greedy player and prints how the game paces itself.

The player never watches a video and never collects side rewards (fly boxes, offline earnings,
street, sign-in, express, hires): this is the slowest honest pace, the floor of the curve. It
buys, one level at a time, whatever gives the most income per gold, counting the targets a level
completes; buys investments whose price is small against its gold; and holds a party as soon as
the party is available and worthwhile (the factor beats waiting for the next purchase).

    python3 tools/balance/simulate.py [--hours H] [--quiet]
"""
import argparse
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


def table(name):
    rows = []
    with open(os.path.join(ROOT, "data", name + ".txt"), encoding="utf-8") as f:
        pieces = f.read().split("\n")
    for line in pieces[1:-1]:
        line = line.strip().rstrip(",")
        if not line or line == "]":
            continue
        rows.append(json.loads(line))
    return rows


def big(v):
    return v[0] * 1000.0 ** v[1]


def fmt_time(s):
    if s < 120:
        return "%5.0fs" % s
    if s < 7200:
        return "%5.1fm" % (s / 60)
    if s < 172800:
        return "%5.1fh" % (s / 3600)
    return "%5.1fd" % (s / 86400)


def fmt_gold(x):
    if x < 1000:
        return "%.0f" % x
    e = int(math.log10(x) // 3)
    return "%.2fe%d" % (x / 1000.0 ** e, 3 * e)


class Game:
    def __init__(self):
        self.comp = sorted(table("upgrade"), key=lambda r: r["id"])
        self.n = len(self.comp)
        g = {r["key"]: r["param1"] for r in table("global")}
        self.party_gold = big([float(x) for x in g["cashForParty1"].split("#")])
        self.party_mult = float(g["cashForParty2"])
        self.party_cd = int(g["partyCD"])
        self.ach_buff = int(g["achievementBuff"])
        ladders = {k: [] for k in range(11)}
        for r in table("target"):
            for k in range(11):
                c = r.get("camp%d" % k)
                if c:
                    ladders[k].append(c)
        self.ladders = ladders
        self.done = {k: 0 for k in range(11)}  # targets done per ladder (in order)
        self.invests = table("invest")
        self.inv_done = 0
        self.ach = [a for a in table("achievement") if 1 <= a["page"] <= 4 and a["type"] in (1001, 1003, 1005, 1006)]
        self.ach_done = set()
        self.level = [0] * self.n
        self.cost = [0.0] * self.n  # price of the level last bought
        self.extra = [1.0] * self.n
        self.invest = [1.0] * self.n
        self.accel = [1.0] * self.n
        self.gold = 100.0
        self.total = 100.0
        self.t = 0.0
        self.party_count = 0
        self.honor = 0.0
        self.party_ready_at = 0.0
        self.finished_targets = 0
        self.unlocks = 0
        self.invest_count = 0
        self.events = []
        self.timeline = []  # (time, what) of everything new: companies, targets, achievements, titles, ...
        self.party_times = []
        self.titles = sorted((big(t["income"]), t["id"]) for t in table("title"))
        self.title = 1
        self.rivals = sorted(((big(r["assets"]), r["id"]) for r in table("rank")), reverse=True)
        self.rank = len(self.rivals) + 1
        self.milestones = [("street opens (company 9 past level 4)", lambda g: g.level[9] > 4),
                           ("e-sports open (company 9 at level 500)", lambda g: g.level[9] >= 500),
                           ("notice: banquet (20e9 lifetime gold)", lambda g: g.total > 20e9),
                           ("notice: trade war (120e12 lifetime gold)", lambda g: g.total > 120e12)]

    def news(self, what, listed=True):
        """Something new the player sees; `listed` puts it in the long event list too."""
        self.timeline.append((self.t, what))
        if listed and not what.startswith(("target", "achievement", "title")):
            self.events.append((self.t, what))

    # --- income -------------------------------------------------------------
    def rate(self, i, level=None, extra=None, accel=None):
        c = self.comp[i]
        lv = self.level[i] if level is None else level
        cycle = c["initialSpeed"] / (self.accel[i] if accel is None else accel)
        # One payout per frame at most: a cycle below a frame pays once a frame.
        cycle = max(cycle, 1 / 60)
        return big(c["outputUp"]) * lv * (self.extra[i] if extra is None else extra) * self.invest[i] / cycle

    def income(self):
        return sum(self.rate(i) for i in range(self.n))

    def price(self, i):
        c = self.comp[i]
        return big(c["unlock"]) if self.level[i] == 0 else self.cost[i] * c["levelUp"]

    # --- choices ------------------------------------------------------------
    def gain(self, i):
        """Income per second gained by buying one level of company i, targets included."""
        lv = self.level[i] + 1
        extra, accel = self.extra[i], self.accel[i]
        k = self.done[i]
        lad = self.ladders[i]
        while k < len(lad) and lad[k][0] <= lv:
            if lad[k][2] == 1:
                extra *= lad[k][3]
            else:
                accel *= lad[k][3]
            k += 1
        g = self.rate(i, lv, extra, accel) - self.rate(i)
        # The all-companies ladder: the lowest company unlocks it.
        lad = self.ladders[10]
        k = self.done[10]
        if k < len(lad) and min(self.level[j] if j != i else lv for j in range(self.n)) >= lad[k][0]:
            g += self.income() * (lad[k][3] - 1)
        if self.level[i] == 0:
            g += self.income() * 0.0  # unlock achievements are handled when they happen
        return g

    def best(self):
        best, best_v = None, -1.0
        for i in range(self.n):
            p = self.price(i)
            v = self.gain(i) / p
            # A purchase hours away is no plan; prefer what comes within reach.
            inc = self.income()
            wait = max(0.0, (p - self.gold) / inc) if inc > 0 else (0 if p <= self.gold else 1e18)
            v /= 1.0 + wait / 600.0
            if v > best_v:
                best, best_v = i, v
        return best

    # --- effects ------------------------------------------------------------
    def complete_targets(self, i):
        lad = self.ladders[i]
        while self.done[i] < len(lad) and lad[self.done[i]][0] <= self.level[i]:
            tgt = lad[self.done[i]]
            if tgt[2] == 1:
                self.extra[i] *= tgt[3]
            else:
                self.accel[i] *= tgt[3]
            self.done[i] += 1
            self.finished_targets += 1
            self.news("target: company %d level %d (%s x%d)" % (i, tgt[0], "income" if tgt[2] == 1 else "speed", tgt[3]))
            self.check_ach(1003)
        lad = self.ladders[10]
        while self.done[10] < len(lad) and min(self.level) >= lad[self.done[10]][0]:
            tgt = lad[self.done[10]]
            for j in range(self.n):
                if tgt[2] == 1:
                    self.extra[j] *= tgt[3]
                else:
                    self.accel[j] *= tgt[3]
            self.done[10] += 1
            self.finished_targets += 1
            self.news("target: all companies level %d (x%d)" % (tgt[0], tgt[3]))
            self.check_ach(1003)

    def check_ach(self, kind):
        count = {1001: self.unlocks, 1003: self.finished_targets, 1005: self.invest_count, 1006: self.party_count}[kind]
        for a in self.ach:
            if a["type"] != kind or a["id"] in self.ach_done:
                continue
            goal = a["parm"] if kind == 1001 else a["condition"]
            if count >= goal:
                self.ach_done.add(a["id"])
                self.news("achievement %d (kind %d, goal %d)" % (a["id"], kind, goal))
                targets = [a["compId"]] if 0 <= a["compId"] < self.n else range(self.n)
                for j in targets:
                    self.extra[j] *= self.ach_buff

    def progress(self):
        """Titles and rich-list places passed (rivals keep their starting worth here)."""
        while self.title + 1 < len(self.titles) and self.total > self.titles[self.title + 1][0]:
            self.title += 1
            self.news("title %d" % self.title, self.title % 5 == 0)
        passed = sum(1 for worth, _ in self.rivals if worth < self.total)
        rank = len(self.rivals) + 1 - passed
        if rank < self.rank:
            self.rank = rank
            self.news("rich list place %d" % rank)
        for m in list(self.milestones):
            if m[1](self):
                self.news(m[0])
                self.milestones.remove(m)

    def buy(self, i):
        self.progress()
        p = self.price(i)
        self.gold -= p
        if self.level[i] == 0:
            self.cost[i] = big(self.comp[i]["unlock"])
            self.unlocks += 1
            self.news("unlock %d" % i)
            self.check_ach(1001)
        else:
            self.cost[i] *= self.comp[i]["levelUp"]
        self.level[i] += 1
        self.complete_targets(i)

    def try_invest(self):
        bought = False
        while self.inv_done < len(self.invests):
            inv = self.invests[self.inv_done]
            amount = big(inv["amount"])
            if amount > self.gold * 0.25:
                break
            self.gold -= amount
            targets = [inv["compId"]] if 0 <= inv["compId"] < self.n else range(self.n)
            for j in targets:
                if inv["type"] == 1:
                    self.invest[j] *= inv["parm"]
                elif inv["type"] == 2 and self.level[j] > 0:
                    self.cost[j] = max(1.0, self.cost[j] * (1 - inv["parm"]))
            self.inv_done += 1
            self.invest_count += 1
            self.check_ach(1005)
            bought = True
        return bought

    def party_factor(self):
        get_honor = math.sqrt(self.total / 1e12) * (self.party_count + 1)
        return get_honor / (self.honor + 10) * 1.015 / (1.5 ** self.party_count) + 2.84, get_honor

    def try_party(self):
        if self.total < self.party_gold or self.t < self.party_ready_at:
            return False
        f, get_honor = self.party_factor()
        self.party_count += 1
        self.extra = [e * f for e in self.extra]
        self.honor += get_honor
        self.party_gold = self.total * self.party_mult
        self.party_ready_at = self.t + self.party_cd
        self.gold = 0.0
        self.invest = [1.0] * self.n
        self.inv_done = 0
        self.news("party %d x%.2f" % (self.party_count, f))
        self.party_times.append(self.t)
        self.check_ach(1006)
        return True

    def run(self, hours, report):
        end = hours * 3600.0
        waits = []
        last_buy = 0.0
        next_report = 60.0
        while self.t < end:
            self.try_invest()
            if self.try_party():
                continue
            i = self.best()
            p = self.price(i)
            inc = self.income()
            if p > self.gold:
                dt = (p - self.gold) / inc
                # Wake for a party that becomes possible meanwhile.
                if self.total < self.party_gold and self.party_gold - self.total < dt * inc:
                    dt = max(1e-3, (self.party_gold - self.total) / inc)
                elif self.total >= self.party_gold and self.party_ready_at > self.t:
                    dt = min(dt, self.party_ready_at - self.t + 1e-3)
                self.t += dt
                self.gold += dt * inc
                self.total += dt * inc
                continue
            waits.append((self.t, self.t - last_buy))
            last_buy = self.t
            self.buy(i)
            while report and self.t >= next_report:
                report(self, next_report)
                next_report *= 2 if next_report >= 3600 else 1.5
        return waits


def longest_gap(times, end):
    """Longest stretch between two moments of `times` (from 0 to `end`) and where it starts."""
    best, at, last = 0.0, 0.0, 0.0
    for t in sorted(times) + [end]:
        if t - last > best:
            best, at = t - last, last
        last = t
    return best, at


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--hours", type=float, default=24 * 7)
    ap.add_argument("--quiet", action="store_true")
    args = ap.parse_args()
    game = Game()

    def report(g, t):
        print("%s  income %10s/s  gold %10s  levels %s  parties %d  targets %d" % (
            fmt_time(t), fmt_gold(g.income()), fmt_gold(g.gold), g.level, g.party_count, g.finished_targets))

    waits = game.run(args.hours, None if args.quiet else report)
    print()
    for t, what in game.events:
        print("%s  %s" % (fmt_time(t), what))
    print()
    # How long the player waits for each purchase, by stage of the game.
    stages = [(0, 600), (600, 1800), (1800, 3600), (3600, 4 * 3600), (4 * 3600, 24 * 3600),
              (24 * 3600, 72 * 3600), (72 * 3600, 7 * 24 * 3600)]
    print("stage              buys  median wait  longest wait")
    for a, b in stages:
        w = sorted(d for t, d in waits if a <= t < b)
        if not w:
            continue
        print("%s - %s  %6d  %10s  %11s" % (fmt_time(a), fmt_time(b), len(w), fmt_time(w[len(w) // 2]), fmt_time(w[-1])))
    print()
    # The first hour as the player feels it: everything new, and the longest stretch without.
    print("first hour: something new")
    hour = [(t, w) for t, w in game.timeline if t <= 3600]
    for t, what in hour:
        print("%s  %s" % (fmt_time(t), what))
    gap, gap_at = longest_gap([t for t, _ in hour], 3600)
    print("longest stretch with nothing new in the first hour: %s (from %s)" % (fmt_time(gap), fmt_time(gap_at)))
    print()
    for n in (1, 10):
        if len(game.party_times) >= n:
            print("party %d at %s" % (n, fmt_time(game.party_times[n - 1])))
        else:
            print("party %d not reached" % n)
    print()
    print("after %s: levels %s, %d parties, %d targets, %d achievements" % (
        fmt_time(game.t), game.level, game.party_count, game.finished_targets, len(game.ach_done)))


if __name__ == "__main__":
    main()
