#!/usr/bin/env python3
"""Writes data/achievement.txt and the achievements' texts (ids 12001-12043 descriptions,
12101-12143 names) in data/language_Chinese.txt and data/language_English.txt.

Every kind has a ladder of rising goals and every achievement its own counter, so one ladder
step never eats another's progress. Run from the repository root."""
import json, re

# (kind, condition, parm, compId, page, picture, zh desc, en desc, zh name, en name)
ROWS = []
def add(kind, cond, parm, comp, page, pic, zd, ed, zn, en):
    ROWS.append((kind, cond, parm, comp, page, pic, zd, ed, zn, en))

for goal, comp, zn, en in [(3, 0, "初开门户", "Open for Business"), (5, 2, "连锁经营", "Chain Owner"),
                           (7, 4, "商业版图", "Business Map"), (10, 10, "商业帝国", "Business Empire")]:
    add(1001, goal, goal, comp, 1, "achieve_company", "开设{0}家公司", "Open {0} companies", zn, en)
for exp, comp, zn, en in [(2, 1, "百万富翁", "Millionaire"), (4, 3, "万亿身家", "Trillionaire"),
                          (6, 5, "富可敌国", "Richer Than Nations"), (8, 7, "金山银海", "Mountains of Gold"),
                          (10, 10, "富甲天下", "Richest Under Heaven")]:
    add(1002, 1, exp, comp, 1, "achieve_gold", "拥有{0}金币", "Own {0} gold", zn, en)
for goal, comp, zn, en in [(5, 0, "小有所成", "Off the Mark"), (15, 2, "步步为营", "Step by Step"),
                           (30, 4, "雄心勃勃", "Ambitious"), (60, 6, "志存高远", "High Aims"),
                           (100, 10, "目标达人", "Target Master")]:
    add(1003, goal, 0, comp, 2, "achieve_target", "完成{0}个目标", "Complete {0} targets", zn, en)
for goal, comp, zn, en in [(1, 1, "初办宴会", "First Banquet"), (3, 3, "宴会常客", "Banquet Regular"),
                           (10, 5, "宾客盈门", "Full House"), (20, 10, "名满天下", "Known Everywhere")]:
    add(1006, goal, 0, comp, 2, "achieve_party", "举办{0}次宴会", "Hold {0} banquets", zn, en)
for rival, comp, zd, ed, zn, en in [(19, 4, "收购阿福面馆", "Acquire Afu Noodle House", "初次收购", "First Takeover"),
                                    (14, 6, "收购白鹭服饰", "Acquire Egret Fashion", "并购能手", "Merger Maker"),
                                    (9, 8, "收购赤霞酒业", "Acquire Redglow Wineries", "行业巨鳄", "Industry Giant"),
                                    (4, 9, "收购瀚海物流", "Acquire Vastsea Logistics", "商界霸主", "Market Ruler"),
                                    (0, 10, "收购鼎盛控股", "Acquire Dingsheng Holdings", "天下第一", "Number One")]:
    add(1008, 1, rival, comp, 2, "achieve_buy", zd, ed, zn, en)
for goal, comp, zn, en in [(1, 0, "广告新人", "Ad Rookie"), (5, 1, "广告观众", "Ad Viewer"),
                           (20, 2, "广告达人", "Ad Fan"), (50, 3, "广告专家", "Ad Expert"),
                           (100, 10, "广告大师", "Ad Master")]:
    add(1004, goal, 0, comp, 3, "achieve_ads", "观看{0}次广告", "Watch {0} videos", zn, en)
for goal, comp, zn, en in [(1, 5, "投资新秀", "Rookie Investor"), (10, 6, "精明投资", "Shrewd Investor"),
                           (30, 7, "投资高手", "Investment Pro"), (60, 8, "投资大亨", "Investment Tycoon"),
                           (100, 10, "资本巨头", "Capital Giant")]:
    add(1005, goal, 0, comp, 3, "achieve_invest", "进行{0}次投资", "Make {0} investments", zn, en)
COMPANY_ZH = ["街角面摊", "鲜果铺", "香香面包房", "好运便利店"]
COMPANY_EN = ["Noodle Stall", "Fruit Shop", "Sweet Bakery", "Lucky Mart"]
for company, goal, zn, en in [(0, 20, "面摊熟客", "Stall Regular"), (0, 100, "面摊知己", "Stall Devotee"),
                              (1, 50, "鲜果铺常客", "Fruit Shop Regular"), (2, 100, "香香面包房常客", "Bakery Regular"),
                              (3, 200, "好运便利店常客", "Mart Regular")]:
    add(1007, goal, company, company, 4, "achieve_click", "点击" + COMPANY_ZH[company] + "{0}次",
        "Tap " + COMPANY_EN[company] + " {0} times", zn, en)
for place, comp, zn, en in [(10, 0, "电竞新星", "Rising Player"), (5, 2, "电竞好手", "Skilled Player"),
                            (3, 4, "电竞强者", "Podium Player"), (2, 6, "电竞亚军", "Runner-up"),
                            (1, 10, "电竞冠军", "Champion")]:
    add(1009, place, 0, comp, 4, "achieve_win", "电竞比赛获得前{0}名", "Finish an e-sports contest in the top {0}",
        zn, en)
assert len(ROWS) == 43, len(ROWS)

lines = []
for i, (kind, cond, parm, comp, page, pic, *_t) in enumerate(ROWS):
    lines.append(json.dumps({"id": i, "desc": 12001 + i, "condition": cond, "page": page, "type": kind,
                             "name": 12101 + i, "picUnlock": pic, "compId": comp, "parm": parm},
                            ensure_ascii=False, separators=(",", ":")))
with open("data/achievement.txt", "w", encoding="utf-8") as f:
    f.write("[\n" + ",\n".join(lines) + "\n]\n")

def rewrite(path, desc_col, name_col):
    texts = {}
    for i, row in enumerate(ROWS):
        texts[12001 + i] = row[desc_col]
        texts[12101 + i] = row[name_col]
    with open(path, encoding="utf-8") as f:
        content = f.read().split("\n")
    out = []
    for line in content:
        m = re.match(r'\{"id":(\d+),', line)
        if m and int(m.group(1)) in texts:
            tail = "," if line.rstrip().endswith(",") else ""
            line = json.dumps({"id": int(m.group(1)), "note": texts.pop(int(m.group(1)))},
                              ensure_ascii=False, separators=(",", ":")) + tail
        out.append(line)
    assert not texts, sorted(texts)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out))

rewrite("data/language_Chinese.txt", 6, 8)
rewrite("data/language_English.txt", 7, 9)
