#!/usr/bin/env python3
"""Writes every data table under data/ (except data/count.txt) from the numbers and texts below.

    python3 tools/balance/make_tables.py      # rewrite data/*.txt
    python3 tools/balance/simulate.py         # see how the curve plays

Edit the numbers here, never the .txt files: the tables, the language tables and the fixed texts
are all generated so that ids and text ids always agree. data/README.md explains the curve.
"""
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATA = os.path.join(ROOT, "data")

ZH = {}  # text id -> Chinese
EN = {}  # text id -> English


def text(tid, zh, en):
    assert tid not in ZH, "text id %d used twice" % tid
    ZH[tid] = zh
    EN[tid] = en
    return tid


def big(x):
    """A number as [mantissa, exponent] in powers of one thousand, mantissa in [1, 1000)."""
    if x == 0:
        return [0, 0]
    e = int(math.floor(math.log10(x) / 3))
    m = x / 1000.0 ** e
    if m >= 999.9995:
        m, e = m / 1000, e + 1
    return [float("%.4g" % m), e]


def write(name, rows, header=None):
    with open(os.path.join(DATA, name + ".txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("[\n")
        for i, r in enumerate(rows):
            f.write(json.dumps(r, ensure_ascii=False, separators=(",", ":")))
            f.write(",\n" if i + 1 < len(rows) else "\n")
        f.write("]\n")


# ----------------------------------------------------------------------------------------------
# Companies (text ids 10001 + index). Each costs about 15x the one before, cycles slower and pays
# back its price more slowly; the price growth per level falls from 1.15 to 1.07 so the big
# companies stay worth levelling for days.
# The names match the heads and backdrops drawn for them (tools/art): noodle stall, fruit shop,
# bakery, convenience store, restaurant, boutique, cinema, tech company, airline, conglomerate.
# (name zh, name en, unlock, levelUp, output per level per cycle, cycle s, red envelope)
COMPANIES = [
    ("街角面摊", "Noodle Stall", 10, 1.07, 1, 1, None),
    ("鲜果铺", "Fruit Shop", 200, 1.08, 30, 3, 1e3),
    ("香香面包房", "Sweet Bakery", 5e3, 1.09, 600, 6, 2.5e4),
    ("好运便利店", "Lucky Mart", 1.5e5, 1.1, 1.44e4, 12, 7.5e5),
    ("福满楼酒家", "Fortune Diner", 6e6, 1.11, 4.32e5, 24, 3e7),
    ("锦绣服饰", "Silk Boutique", 3e8, 1.12, 2.16e7, 60, 1.5e9),
    ("星光影城", "Star Cinema", 3e10, 1.12, 1.35e9, 180, 1.5e11),
    ("云端科技", "Cloudtop Tech", 3e13, 1.11, 1.8e11, 600, 1.5e14),
    ("鹏程航空", "Rocwing Air", 5e16, 1.10, 1.8e13, 1800, 2.5e17),
    ("寰宇集团", "Orbis Group", 1e21, 1.09, 1.08e16, 3600, 5e21),
]


def company_name(i):
    return 10001 + i


def upgrade_rows():
    rows = []
    for i, (zh, en, unlock, r, out, cycle, hongbao) in enumerate(COMPANIES):
        text(company_name(i), zh, en)
        row = {"id": i, "name": company_name(i), "head": "head_%d" % i, "backdrop": "profitBg_%d" % i,
               "unlock": big(unlock), "levelUp": r, "outputUp": big(out), "initialSpeed": cycle}
        if hongbao:
            row["hongbao"] = big(hongbao)
        rows.append(row)
    return rows


# ----------------------------------------------------------------------------------------------
# Targets: fourteen rungs per company, the all-companies ladder eleven.
LADDER_LEVELS = [10, 25, 40, 50, 60, 75, 100, 125, 150, 175, 200, 250, 300, 400, 500, 600, 750, 1000]


def ladder(company):
    cycle = COMPANIES[company][5]
    # Speed targets stop before a cycle gets shorter than an eighth of a second.
    speed_left = max(0, min(4, int(math.log2(cycle / 0.125))))
    rows = []
    for n, lv in enumerate(LADDER_LEVELS):
        if n % 3 == 1 and speed_left > 0:
            rows.append([lv, company, 2, 2])
            speed_left -= 1
        else:
            rows.append([lv, company, 1, 3 if lv == 1000 else 2])
    return rows


ALL_LADDER = [[lv, 0, 1, f] for lv, f in [(25, 2), (50, 2), (100, 2), (200, 2), (300, 2), (400, 2), (500, 2),
                                           (600, 2), (750, 3), (1000, 3), (1250, 5)]]


def target_rows():
    ladders = [ladder(k) for k in range(10)] + [ALL_LADDER]
    rows = []
    for n in range(max(len(l) for l in ladders)):
        row = {"id": n}
        for k, l in enumerate(ladders):
            if n < len(l):
                row["camp%d" % k] = l[n]
        rows.append(row)
    return rows


# ----------------------------------------------------------------------------------------------
# Investments: bought in table order, ten on show; a party puts them all back. Prices follow the
# unlock prices, so the next investment is always in reach of the company just opened.
def invest_rows():
    rows = []
    n = 0
    for i in range(10):
        unlock = COMPANIES[i][2]
        # Per company: x1.5 output, 10 % off upgrades, x2 output, fame +10 %.
        for mult, (typ, parm) in [(10, (1, 1.5)), (30, (2, 0.1)), (100, (1, 2)), (300, (3, 0.1))]:
            rows.append({"id": n, "compId": i, "type": typ, "parm": parm, "amount": big(unlock * mult)})
            n += 1
        if i % 3 == 2:
            rows.append({"id": n, "compId": 10, "type": 1, "parm": 1.5, "amount": big(unlock * 1000)})
            n += 1
    # The late game: every company x2, priced a hundred times apart.
    for k in range(12):
        rows.append({"id": n, "compId": 10, "type": 1, "parm": 2, "amount": big(1e20 * 1000.0 ** k)})
        n += 1
    return rows


# ----------------------------------------------------------------------------------------------
GLOBALS = [
    ("achievementBuff", "2"),
    ("battleChangeLimit", "0.05#0.2"),
    ("battleProvoke", "25101#25111"),
    ("firstBattle", "50#4"),
    ("battleCostLife", "2"),
    ("battleLifeMax", "10"),
    ("battlePickUpTime", "1200"),
    ("lifeCost", "10"),
    ("battleGold", "5"),
    ("battleIncomeUp", "0.55"),
    ("battleFail", "25201#25211"),
    ("battleVictor", "25301#25311"),
    ("cashForParty1", "200#3"),
    ("cashForParty2", "10"),
    ("cashCDperMinute", "2"),
    ("dailyCash1", "50#200"),
    ("dailyCash2", "50#200"),
    ("doubleIncome", "7200"),
    ("doubleIncomeMax", "36000"),
    ("doubleParty", "3"),
    ("partyCD", "1800"),
    ("eCompetitionBattle", "3#20"),
    ("eCompetitionEnroll", "1#0"),
    ("firstStartTime", "12#20"),
    ("eCompetitionNumber", "30"),
    ("startTime", "12"),
    ("expressOpen", "25"),
    ("guideAwardStep", "23"),
    ("guideFinished", "100"),
    ("guideMaxStep", "25"),
    ("incomeCd", "3600"),
    ("incomeTime", "3600"),
    ("speedUpPrice", "20"),
    ("offlineIncomeMin", "60"),
    ("offlineIncomeMax", "28800"),
    ("rankGold", "0.55#0.9"),
    ("signinBill", "50"),
    ("signinIncome", "1800"),
    ("streetAd", "0.5"),
    ("streetAwardColdDown", "3600"),
    ("streetAwardCash", "10#30"),
    ("streetAwardGold", "2#6"),
    ("streetLvUp", "20#40#80#140#220#320"),
    ("titleReward", "10#30"),
    ("upgradeType", "10"),
]


# ----------------------------------------------------------------------------------------------
# Achievements (texts 12001 + id for the description, 12101 + id for the name). Only one
# company-unlock achievement: all of that kind share one counter, which the main screen also
# reads to show the express button once every company is open.
def achievement_rows():
    rows = []

    def add(kind, page, condition, parm, comp, pic, desc_zh, desc_en, name_zh, name_en):
        aid = len(rows)
        text(12001 + aid, desc_zh, desc_en)
        text(12101 + aid, name_zh, name_en)
        rows.append({"id": aid, "desc": 12001 + aid, "condition": condition, "page": page, "type": kind,
                     "name": 12101 + aid, "picUnlock": pic, "compId": comp, "parm": parm})

    add(1001, 1, 10, 10, 10, "achieve_company", "开设{0}家公司", "Open {0} companies", "商业版图", "Business Empire")
    golds = [(1, 2, "百万富翁", "Millionaire"), (1, 3, "十亿身家", "Billionaire"), (1, 4, "万亿大亨", "Trillionaire"),
             (1, 5, "富可敌国", "Richer Than Nations"), (1, 6, "金山银海", "Seas of Gold"),
             (1, 8, "财富传说", "Legend of Wealth"), (1, 10, "宇宙首富", "Richest in the Cosmos")]
    for n, (m, e, zh, en) in enumerate(golds):
        add(1002, 1, m, e, n + 3, "achieve_company", "拥有{0}金币", "Own {0} gold", zh, en)
    for n, (goal, zh, en) in enumerate([(5, "小有所成", "Off to a Start"), (15, "步步高升", "Climbing Up"),
                                        (30, "目标达人", "Goal Getter"), (60, "志存高远", "Sky High"),
                                        (100, "功成名就", "Hall of Fame")]):
        add(1003, 2, goal, 0, [0, 2, 4, 6, 8][n], "achieve_target", "完成{0}个目标", "Complete {0} targets", zh, en)
    for n, (goal, zh, en) in enumerate([(1, "初次宴请", "First Banquet"), (3, "宴会常客", "Party Regular"),
                                        (5, "社交名流", "Socialite"), (10, "宴会之王", "King of Banquets"),
                                        (20, "名满天下", "Known Everywhere")]):
        add(1006, 2, goal, 0, [1, 3, 5, 7, 10][n], "achieve_party", "举办{0}次宴会", "Hold {0} banquets", zh, en)
    for n, (rival, zh, en) in enumerate([(19, "初次收购", "First Takeover"), (14, "并购能手", "Merger Maker"),
                                         (9, "行业巨鳄", "Industry Giant"), (4, "商界霸主", "Market Ruler"),
                                         (0, "天下第一", "Number One")]):
        add(1008, 2, 1, rival, [9, 7, 5, 3, 10][n], "achieve_buy", "收购%s" % RIVALS[rival][0],
            "Acquire %s" % RIVALS[rival][1], zh, en)
    for n, (goal, zh, en) in enumerate([(1, "广告新人", "Ad Rookie"), (5, "广告观众", "Ad Watcher"),
                                        (20, "广告达人", "Ad Fan"), (50, "广告专家", "Ad Expert"),
                                        (100, "广告之王", "Ad King")]):
        add(1004, 3, goal, 0, [0, 1, 2, 3, 4][n], "achieve_ads", "观看{0}次广告", "Watch {0} videos", zh, en)
    for n, (goal, zh, en) in enumerate([(1, "初试投资", "First Investment"), (10, "投资新秀", "Rising Investor"),
                                        (30, "精明投资", "Shrewd Investor"), (60, "投资大师", "Investment Master"),
                                        (100, "资本巨头", "Capital Titan")]):
        add(1005, 3, goal, 0, [5, 6, 7, 8, 9][n], "achieve_invest", "进行{0}次投资", "Invest {0} times", zh, en)
    for i in range(10):
        add(1007, 4, 30, i, i, "achieve_click", "点击%s{0}次" % COMPANIES[i][0],
            "Tap %s {0} times" % COMPANIES[i][1], "%s常客" % COMPANIES[i][0], "%s Regular" % COMPANIES[i][1])
    return rows


# ----------------------------------------------------------------------------------------------
# Rich-list rivals (names 13001 + id, titles 13101 + id, synopses 13201 + id, details 13301 + id).
RIVALS = [
    ("鼎盛控股", "Dingsheng Holdings", "金融", "Finance"),
    ("万象资本", "Myriad Capital", "投资", "Investment"),
    ("星河能源", "Galaxy Energy", "能源", "Energy"),
    ("天穹重工", "Skyvault Industries", "重工", "Heavy industry"),
    ("瀚海物流", "Vastsea Logistics", "物流", "Logistics"),
    ("青松医药", "Greenpine Pharma", "医药", "Pharmaceuticals"),
    ("锦绣百货", "Splendor Stores", "零售", "Retail"),
    ("金鳞银行", "Goldscale Bank", "银行", "Banking"),
    ("蓝鲸游戏", "Bluewhale Games", "游戏", "Games"),
    ("赤霞酒业", "Redglow Wineries", "酒业", "Wine"),
    ("翠谷农业", "Jadevale Farms", "农业", "Farming"),
    ("铁马汽车", "Ironhorse Motors", "汽车", "Cars"),
    ("明月传媒", "Brightmoon Media", "传媒", "Media"),
    ("长风电力", "Longwind Power", "电力", "Power"),
    ("白鹭服饰", "Egret Fashion", "服饰", "Fashion"),
    ("橙子数码", "Orangebit Digital", "数码", "Electronics"),
    ("松果餐饮", "Pinecone Dining", "餐饮", "Dining"),
    ("晨曦书店", "Dawnlight Books", "图书", "Books"),
    ("小熊玩具", "Little Bear Toys", "玩具", "Toys"),
    ("阿福面馆", "Afu Noodle House", "面馆", "Noodles"),
]
RIVAL_BOSSES = ["龙总", "钱总", "孙总", "李总", "周总", "吴总", "郑总", "王总", "冯总", "陈总",
                "褚总", "卫总", "蒋总", "沈总", "韩总", "杨总", "朱总", "秦总", "尤总", "许总"]
RIVAL_BOSSES_EN = ["Mr. Long", "Ms. Qian", "Mr. Sun", "Ms. Li", "Mr. Zhou", "Ms. Wu", "Mr. Zheng", "Ms. Wang",
                   "Mr. Feng", "Ms. Chen", "Mr. Chu", "Ms. Wei", "Mr. Jiang", "Ms. Shen", "Mr. Han", "Ms. Yang",
                   "Mr. Zhu", "Ms. Qin", "Mr. You", "Ms. Xu"]


# Worth of each rival, from the first place down: the player passes the last ones within minutes,
# the middle ones over the first evening and the top ones after days.
RIVAL_EXPONENTS = [45, 40, 36, 33, 30, 28, 26, 24, 22, 20, 18, 16, 14, 12.5, 11, 9.5, 8, 6.5, 5, 3.7]


def rank_rows():
    rows = []
    n = len(RIVALS)
    for i, (zh, en, field_zh, field_en) in enumerate(RIVALS):
        worth = 10.0 ** RIVAL_EXPONENTS[i]
        text(13001 + i, zh, en)
        text(13101 + i, "%s巨头" % field_zh, "%s leader" % field_en)
        text(13201 + i, "%s旗下的%s企业，由%s一手打造。" % (zh, field_zh, RIVAL_BOSSES[i]),
             "A %s business built up by %s." % (field_en.lower(), RIVAL_BOSSES_EN[i]))
        text(13301 + i, "%s是%s行业的知名企业，收购它将让你的商业帝国更加壮大。" % (zh, field_zh),
             "%s is a well-known name in %s. Buying it makes your empire even bigger." % (en, field_en.lower()))
        rows.append({"id": i, "name": 13001 + i, "assets": big(worth), "title": 13101 + i, "synopsis": 13201 + i,
                     "desc": 13301 + i, "price": big(worth / 2), "logo": "rank_logo_%d" % i,
                     "build": "rank_build_%d" % i, "banner": "rank_banner_%d" % i,
                     "awardMoney": 20 + 10 * (n - 1 - i), "awardBrick": 2 + (n - 1 - i) // 2})
    return rows


# ----------------------------------------------------------------------------------------------
ITEMS = [("金币", "Gold"), ("钞票", "Cash"), ("金条", "Gold Bars"), ("体力", "Stamina"), ("加速卡", "Speed Card"),
         ("红包", "Red Envelope")]


def item_rows():
    return [{"id": i, "name": text(14001 + i, zh, en), "pic": "item_%d" % i} for i, (zh, en) in enumerate(ITEMS)]


# ----------------------------------------------------------------------------------------------
# Street buildings (level names 15000 + id * 10 + level), named after their pictures
# (tools/art/street.py). Bricks per level grow 2 -> 12 (33 a building, 396 for the street);
# people per level grow with the building's place on the street. See data/README.md.
BUILDINGS = [
    ("民宿", "Guesthouse"), ("银行", "Bank"), ("砖厂", "Brickworks"), ("百货店", "Store"),
    ("公园", "Park"), ("学校", "School"), ("医院", "Hospital"), ("酒店", "Hotel"),
    ("商场", "Mall"), ("体育馆", "Stadium"), ("写字楼", "Office Tower"), ("地标塔", "Landmark Tower"),
]
LEVEL_WORDS = [("小", "Small "), ("", ""), ("精品", "Fine "), ("豪华", "Grand "), ("旗舰", "Flagship ")]
BRICK_COST = [2, 4, 6, 9, 12]
PEOPLE = [2, 3, 4, 6, 8]
AWARD = [30, 60, 120, 180, 300]


def street_rows():
    rows = []
    for i, (zh, en) in enumerate(BUILDINGS):
        names = [text(15000 + i * 10 + lv, w_zh + zh, w_en + en) for lv, (w_zh, w_en) in enumerate(LEVEL_WORDS, 1)]
        rows.append({"id": i, "name": names, "pic": ["build_%d_%d" % (i, lv) for lv in range(1, 6)],
                     "cost": BRICK_COST, "count": [p + i // 3 for p in PEOPLE], "award": AWARD, "coldDown": 3600})
    return rows


def street_levels(rows):
    """People needed per street level: the street tops out just before the last building is done."""
    total = sum(sum(r["count"]) for r in rows)
    shares = [0.04, 0.08, 0.12, 0.16, 0.2, 0.25]
    return "#".join(str(max(1, int(total * s))) for s in shares)


# ----------------------------------------------------------------------------------------------
# Function notices (texts 16000 + id * 10 + 1..4): 0 at 120e12 lifetime gold, 1 at 20e9, 2 when
# company 9 passes level 4.
FUNCS = [
    ("商战", "Trade War", "新功能：商战", "New: Trade War", "和富豪榜上的对手比拼项目收益，", "Race rivals from the rich list on a project,",
     "赢了连本带利拿回金币！", "win and take your stake back with profit!"),
    ("晚宴", "Banquet", "新功能：晚宴", "New: Banquet", "举办宴会提升知名度，", "Hold a banquet to raise your fame",
     "全体公司收益永久提升！", "and boost every company for good!"),
    ("扩张", "Expansion", "新功能：商业街", "New: Commercial Street", "用金条在商业街盖楼，", "Build on the commercial street with gold bars;",
     "楼越高收益越多！", "the taller the building, the bigger the reward!"),
]


def tips_rows():
    rows = []
    for i, (f_zh, f_en, t_zh, t_en, a_zh, a_en, b_zh, b_en) in enumerate(FUNCS):
        base = 16000 + i * 10
        rows.append({"id": i, "function": text(base + 1, f_zh, f_en), "title": text(base + 2, t_zh, t_en),
                     "desc1": text(base + 3, a_zh, a_en), "desc2": text(base + 4, b_zh, b_en)})
    return rows


# ----------------------------------------------------------------------------------------------
# Hires (names 11001 + id, effect texts 11009 + id; kind labels 11007 part-time, 11008 full-time;
# 11016 and 11017 are the totals of the screen).
HIRES = [
    (1, 600, 20, 0, "临时工", "Temp Worker", "立即获得10分钟收益", "Get 10 minutes of income now"),
    (1, 3600, 60, 0, "兼职经理", "Part-time Manager", "立即获得1小时收益", "Get 1 hour of income now"),
    (1, 14400, 180, 0, "外聘顾问", "Outside Consultant", "立即获得4小时收益", "Get 4 hours of income now"),
    (2, 2, 300, 5, "正式员工", "Staff Member", "全体公司收益x2", "All companies' income x2"),
    (2, 3, 800, 10, "部门主管", "Department Head", "全体公司收益x3", "All companies' income x3"),
    (2, 5, 2000, 20, "职业经理人", "Chief Manager", "全体公司收益x5", "All companies' income x5"),
]


def shop_rows():
    text(11007, "兼职", "Part-time")
    text(11008, "全职", "Full-time")
    text(11016, "员工总数：{0}", "Total staff: {0}")
    text(11017, "收益加成：x{0}", "Income bonus: x{0}")
    rows = []
    for i, (buff, parm, price, number, zh, en, d_zh, d_en) in enumerate(HIRES):
        rows.append({"id": i, "name": text(11001 + i, zh, en), "type": 11006 + buff,
                     "desc": text(11009 + i, d_zh, d_en), "buffType": buff, "parm": parm, "price": price,
                     "number": number, "pic": "recruit_%d" % i})
    return rows


# ----------------------------------------------------------------------------------------------
# Express articles, ids 1..10 (names 20100 + id; 20002 is the panel's hint). Rows show three
# articles each, so articles 1-9 make three rows: one row per theme.
EXPRESS = [
    (10, 1, 2, "黄金算盘", "Golden Abacus"), (10, 1, 3, "招财金蟾", "Lucky Toad"), (10, 2, 5, "发展蓝图", "Master Plan"),
    (0, 1, 2, "秘制茶方", "Secret Tea Recipe"), (1, 1, 2, "会员卡", "Loyalty Card"), (2, 1, 2, "招牌菜谱", "House Menu"),
    (3, 2, 10, "电动货车", "Electric Van"), (4, 2, 10, "巨幕放映机", "Giant Projector"), (5, 2, 10, "超级服务器", "Super Server"),
    (10, 1, 5, "财神画像", "Fortune Portrait"),
]


def express_rows():
    text(20002, "每天可以领取三个快递，第四个免费送！", "Three deliveries a day, and the fourth is free!")
    return [{"id": i + 1, "name": text(20101 + i, zh, en), "pic": "express_%d" % i, "comp": comp, "type": typ,
             "parm": parm} for i, (comp, typ, parm, zh, en) in enumerate(EXPRESS)]


# ----------------------------------------------------------------------------------------------
# Titles (names 17001 + id). Thresholds on lifetime gold, a factor of 20-30 apart: a new title
# every 15-40 minutes early on. Title 0 is the starting rank and not listed; the last one only
# bounds the one before it.
TITLES = [
    ("路边摊主", "Street Vendor"), ("小老板", "Small Boss"), ("店长", "Shopkeeper"), ("连锁店主", "Chain Owner"),
    ("经理", "Manager"), ("总经理", "General Manager"), ("董事", "Director"), ("董事长", "Chairman"),
    ("商业大亨", "Tycoon"), ("地产大王", "Property King"), ("财阀", "Magnate"), ("商业帝王", "Business Emperor"),
    ("首富", "Richest Person"), ("世界首富", "World's Richest"), ("传奇富豪", "Legendary Mogul"),
]


# Lifetime gold of each title from title 1 on: a new title every few minutes in the first hour,
# then one every few hours as the curve flattens.
TITLE_EXPONENTS = [3, 4, 5, 6, 7, 7.7, 8.4, 9, 9.7, 10.4, 11, 11.5, 12, 12.3, 12.7, 13, 13.3, 13.7, 14,
                   14.3, 14.7, 15, 15.5, 16, 17, 18, 19.5, 21, 22.5, 24, 26, 28, 30, 33, 36, 39, 42, 45,
                   48, 51, 55, 60, 65, 70]


def title_rows():
    rows = []
    tid = 0
    thresholds = []
    for n, (zh, en) in enumerate(TITLES):
        for grade in (1, 2, 3):
            thresholds.append((n, zh, en, grade))
    for tid, (n, zh, en, grade) in enumerate(thresholds):
        income = 0 if tid == 0 else 10.0 ** TITLE_EXPONENTS[tid - 1]
        if grade == 1:
            text(17001 + n, zh, en)
        rows.append({"id": tid, "name": 17001 + n, "level": grade, "income": big(income)})
    return rows


# ----------------------------------------------------------------------------------------------
SURNAMES = ["王", "李", "张", "刘", "陈", "杨", "黄", "赵", "周", "吴", "徐", "孙", "马", "朱", "胡", "郭",
            "何", "林", "高", "罗", "郑", "梁", "谢", "宋", "唐", "许", "韩", "冯", "邓", "曹"]
GIVEN = ["富贵", "多金", "发财", "小宝", "大福", "金豆", "有钱", "旺财", "如意", "聚宝", "招财", "满仓",
         "进宝", "添福", "鸿运", "吉祥", "小满", "阿福", "来福", "金生", "银花", "百川", "千金", "万利",
         "兴隆", "顺风", "长乐", "安康", "喜乐", "星辰"]


def name_rows():
    return [{"id": i, "name1": SURNAMES[i], "name2": GIVEN[i]} for i in range(len(SURNAMES))]


# ----------------------------------------------------------------------------------------------
# Random rewards (descriptions 21001 + id). Record r's company name is text 10000 + r, so level
# rewards sit at ids 1..3 for companies 0..2 (the only companies sure to be open when the window
# can appear). Id 0 and the highest id are never drawn.
def random_reward_rows():
    rows = []
    # Level rewards for every company (record 1 + company index, so text 10000 + id names it):
    # the window draws only those of companies already open, fewer levels for the big ones.
    levels = [5, 5, 5, 4, 4, 3, 3, 2, 2, 1]
    specs = ([(0, 2, 60)] + [(i, 1, levels[i]) for i in range(10)] +
             [(0, 2, s) for s in (60, 120, 180, 300, 600, 900)] + [(0, 2, 60)])
    for rid, (comp, typ, parm) in enumerate(specs):
        if typ == 1:
            desc = text(21001 + rid, "%s迎来客流高峰！" % COMPANIES[comp][0], "A rush of customers at %s!" % COMPANIES[comp][1])
        else:
            desc = text(21001 + rid, "天降横财，获得%d分钟收益！" % (parm // 60),
                        "A windfall: %d minute%s of income!" % (parm // 60, "" if parm == 60 else "s"))
        rows.append({"id": rid, "compId": comp, "type": typ, "desc": desc, "parm": parm,
                     "pic": "random_speed" if typ == 1 else "random_gold"})
    return rows


# ----------------------------------------------------------------------------------------------
# Rich goals (texts 18000 + id * 10 + 1 slogan, 2 reward line, 3 information, 4 tip). Types: 0
# gold, 1 street level, 2 buildings built, 3 parties, 4 e-sports contests, 5 rich-list place (reached
# at that place or better), 6 company level. After the last goal the panel says every goal is done.
def rich_goal_rows():
    goals = []
    g = goals.append
    g((6, 0, 25)); g((0, None, 1e5)); g((6, 2, 25)); g((0, None, 1e8)); g((6, 4, 25))
    g((0, None, 2e10)); g((3, None, 1)); g((6, 6, 25)); g((0, None, 1e13)); g((6, 9, 5))
    g((2, None, 1)); g((3, None, 3)); g((1, None, 2)); g((0, None, 1e16)); g((5, None, 15)); g((2, None, 4))
    g((6, 9, 50)); g((3, None, 5)); g((1, None, 3)); g((0, None, 1e20)); g((2, None, 8))
    g((6, 9, 100)); g((3, None, 10)); g((1, None, 5)); g((0, None, 1e25)); g((5, None, 10)); g((2, None, 12))
    g((6, 9, 300)); g((6, 9, 500)); g((4, None, 1)); g((3, None, 20)); g((0, None, 1e30))
    g((1, None, 7)); g((5, None, 5)); g((4, None, 3)); g((6, 9, 750)); g((3, None, 40)); g((0, None, 1e40))
    g((4, None, 10)); g((6, 9, 1000)); g((0, None, 1e60)); g((5, None, 1)); g((0, None, 1e300))
    rows = []
    for gid, (typ, comp, amount) in enumerate(goals):
        base = 18000 + gid * 10
        money = min(500, 20 + 12 * gid)
        if typ == 0:
            shown = fmt_amount(amount)
            slogan = ("赚到%s金币" % shown[0], "Earn %s gold" % shown[1])
            info = ("持有%s金币即可领取" % shown[0], "Hold %s gold to claim" % shown[1])
            tip = ("升级公司能更快赚钱", "Upgrading companies earns faster")
        elif typ == 1:
            slogan = ("商业街达到%d级" % amount, "Street level %d" % amount)
            info = ("商业街人气越高，等级越高", "More people on the street raise its level")
            tip = ("用金条建造商业街", "Build the street with gold bars")
        elif typ == 2:
            slogan = ("建成%d栋楼" % amount, "Finish %d building%s" % (amount, "s" * (amount != 1)))
            info = ("在商业街建成%d栋楼" % amount, "Finish %d building%s on the street" % (amount, "s" * (amount != 1)))
            tip = ("每块金条都会投入当前选中的楼", "Every gold bar goes to the chosen building")
        elif typ == 3:
            slogan = ("举办%d次宴会" % amount, "Hold %d banquet%s" % (amount, "s" * (amount != 1)))
            info = ("累计举办%d次宴会" % amount, "Hold %d banquet%s in total" % (amount, "s" * (amount != 1)))
            tip = ("宴会让全体公司收益永久提升", "Banquets raise every company's income for good")
        elif typ == 4:
            slogan = ("参加%d次电竞大赛" % amount, "Enter %d e-sports contest%s" % (amount, "s" * (amount != 1)))
            info = ("完成%d次电竞大赛并领奖" % amount, "Finish %d contest%s and claim the prize" % (amount, "s" * (amount != 1)))
            tip = ("%s达到500级可参赛" % COMPANIES[9][0], "%s at level 500 can enter" % COMPANIES[9][1])
        elif typ == 5:
            if amount == 1:
                slogan = ("登上富豪榜榜首", "Top the rich list")
            else:
                slogan = ("富豪榜前%d名" % amount, "Top %d of the rich list" % amount)
            info = ("富豪榜排名达到第%d名或更高" % amount, "Reach place %d or better on the rich list" % amount)
            tip = ("身家越高，排名越靠前", "The more you are worth, the higher you rank")
        else:
            slogan = ("%s达到%d级" % (COMPANIES[comp][0], amount), "%s to level %d" % (COMPANIES[comp][1], amount))
            info = ("将%s升到%d级" % (COMPANIES[comp][0], amount), "Raise %s to level %d" % (COMPANIES[comp][1], amount))
            tip = ("达成目标会提升公司收益", "Targets boost a company's income")
        text(base + 1, slogan[0], slogan[1])
        text(base + 2, "奖励%d钞票" % money, "Reward: %d cash" % money)
        text(base + 3, info[0], info[1])
        text(base + 4, tip[0], tip[1])
        rows.append({"id": gid, "type": typ, "goalTitle": base + 1, "goal": base + 2, "desc": base + 3,
                     "goalDesc": base + 4, "number": big(amount) if typ == 0 else [amount, 0], "awardType": 1,
                     "awardMoney": money, "pic": "aim_%d" % typ, "param": comp if comp is not None else 0})
    return rows


def fmt_amount(x):
    e = int(round(math.log10(x)))
    if e <= 8:
        zh = {5: "10万", 8: "1亿"}.get(e, "%g" % x)
        en = {5: "100K", 8: "100M"}.get(e, "%g" % x)
        return zh, en
    return "1e%d" % e, "1e%d" % e


# ----------------------------------------------------------------------------------------------
# Daily tasks, ids 0-19 (descriptions 19001 + id). Slots 0-9 always get the ids 0-9, slots 10-11
# two of 10-19: the first ten are the everyday actions, the last ten the extras.
DAILY = [
    (2000, [1, 3], 20, 1, "task_express", 10, "打开{0}个快递", "Open {0} deliveries"),
    (2005, [20, 40], 10, 1, "task_levelup", 10, "升级公司{0}次", "Level up companies {0} times"),
    (2004, [2, 5], 15, 2, "task_street", 10, "领取{0}次商业街奖励", "Collect street rewards {0} times"),
    (2001, [1, 4], 15, 1, "task_target", 10, "完成{0}个目标", "Complete {0} targets"),
    (2002, [2, 6], 15, 1, "task_invest", 10, "进行{0}次投资", "Invest {0} times"),
    (2003, [1, 3], 20, 1, "task_income", 10, "领取{0}次一小时收益", "Claim hourly earnings {0} times"),
    (2006, [1, 3], 20, 1, "task_random", 10, "领取{0}次随机奖励", "Claim {0} random rewards"),
    (2007, [1, 3], 15, 1, "task_speed", 10, "开启{0}次双倍加速", "Start double speed {0} times"),
    (2009, [1, 2], 20, 1, "task_signin", 10, "签到{0}次", "Sign in {0} times"),
    (2008, [1, 2], 30, 2, "task_party", 10, "举办{0}次宴会", "Hold {0} banquets"),
    (2005, [10, 20], 15, 1, "task_levelup", 0, "升级%s{0}次" % COMPANIES[0][0], "Level up %s {0} times" % COMPANIES[0][1]),
    (2005, [10, 20], 15, 1, "task_levelup", 1, "升级%s{0}次" % COMPANIES[1][0], "Level up %s {0} times" % COMPANIES[1][1]),
    (2005, [10, 20], 20, 1, "task_levelup", 2, "升级%s{0}次" % COMPANIES[2][0], "Level up %s {0} times" % COMPANIES[2][1]),
    (2005, [5, 15], 20, 2, "task_levelup", 3, "升级%s{0}次" % COMPANIES[3][0], "Level up %s {0} times" % COMPANIES[3][1]),
    (2005, [5, 10], 25, 2, "task_levelup", 4, "升级%s{0}次" % COMPANIES[4][0], "Level up %s {0} times" % COMPANIES[4][1]),
    (2005, [50, 100], 30, 2, "task_levelup", 10, "升级公司{0}次", "Level up companies {0} times"),
    (2000, [3, 4], 30, 2, "task_express", 10, "打开{0}个快递", "Open {0} deliveries"),
    (2002, [8, 12], 30, 2, "task_invest", 10, "进行{0}次投资", "Invest {0} times"),
    (2004, [6, 10], 30, 3, "task_street", 10, "领取{0}次商业街奖励", "Collect street rewards {0} times"),
    (2001, [4, 8], 30, 2, "task_target", 10, "完成{0}个目标", "Complete {0} targets"),
]


def daily_rows():
    return [{"id": i, "desc": text(19001 + i, zh, en), "parm": parm, "awardMoney": money, "awardBrick": brick,
             "pic": pic, "type": typ, "compId": comp}
            for i, (typ, parm, money, brick, pic, comp, zh, en) in enumerate(DAILY)]


# ----------------------------------------------------------------------------------------------
# Trade-war projects, ids 0-9 (texts 24000 + id * 20 + 1 project, 2 and 3 branch names, 4-6
# rise news, 7-9 fall news, 10 question). News: {0} the player's branch, {1} the change.
PROJECTS = [
    ("夜市小吃", "Night Market Snacks", "烧烤摊", "BBQ Stand", "甜品车", "Dessert Cart"),
    ("社区团购", "Neighbourhood Group Buy", "生鲜团", "Fresh Produce", "日用团", "Household Goods"),
    ("共享单车", "Shared Bikes", "城市单车", "City Bikes", "电动单车", "E-bikes"),
    ("直播带货", "Live-stream Sales", "美妆直播", "Beauty Stream", "美食直播", "Food Stream"),
    ("新能源车", "New Energy Cars", "小型电车", "Compact EV", "豪华电车", "Luxury EV"),
    ("智能家居", "Smart Home", "智能音箱", "Smart Speaker", "扫地机器人", "Robot Vacuum"),
    ("主题乐园", "Theme Park", "水上乐园", "Water Park", "冒险乐园", "Adventure Park"),
    ("手机游戏", "Mobile Games", "休闲游戏", "Casual Game", "策略游戏", "Strategy Game"),
    ("连锁酒店", "Hotel Chain", "经济酒店", "Budget Hotel", "度假酒店", "Resort Hotel"),
    ("太空旅行", "Space Tourism", "近地观光", "Orbit Tour", "月球之旅", "Moon Trip"),
]
UP_NEWS = [("{0}获得网红推荐，收益率上涨{1}", "{0} gets an influencer shout-out: profit rate up {1}"),
           ("{0}销量创新高，收益率上涨{1}", "{0} sales hit a record: profit rate up {1}"),
           ("{0}拿下大订单，收益率上涨{1}", "{0} lands a big order: profit rate up {1}")]
DOWN_NEWS = [("{0}遭遇差评风波，收益率下跌{1}", "{0} hit by bad reviews: profit rate down {1}"),
             ("{0}原料涨价，收益率下跌{1}", "{0} faces rising costs: profit rate down {1}"),
             ("{0}被对手抢走客户，收益率下跌{1}", "{0} loses customers to a rival: profit rate down {1}")]


def battle_rows():
    rows = []
    for i, (p_zh, p_en, a_zh, a_en, b_zh, b_en) in enumerate(PROJECTS):
        base = 24000 + i * 20
        text(base + 1, p_zh, p_en)
        text(base + 2, a_zh, a_en)
        text(base + 3, b_zh, b_en)
        for k, (zh, en) in enumerate(UP_NEWS):
            text(base + 4 + k, zh, en)
        for k, (zh, en) in enumerate(DOWN_NEWS):
            text(base + 7 + k, zh, en)
        text(base + 10, "%s项目，你看好%s还是%s？" % (p_zh, a_zh, b_zh),
             "The %s project: do you back %s or %s?" % (p_en, a_en, b_en))
        rows.append({"id": i, "project": base + 1, "name1": base + 2, "pic1": "trade_%d_1" % i, "battle2_1": 1,
                     "name2": base + 3, "pic2": "trade_%d_2" % i, "battle2_2": 2,
                     "upDesc1": base + 4, "upDesc2": base + 5, "upDesc3": base + 6,
                     "downDesc1": base + 7, "downDesc2": base + 8, "downDesc3": base + 9, "ask": base + 10})
    return rows


def trade_war_texts():
    text(25002, "选择一个项目，和对手比比谁更会赚钱！", "Pick a project and see who makes more money!")
    text(25004, "项目：", "Project: ")
    provoke = [("就凭你？也想和我抢生意？", "You? Competing with me?"),
               ("我劝你还是别白费力气了。", "Save your strength, you'll need it."),
               ("这个项目我志在必得！", "This project is mine!"),
               ("新人就该老老实实交学费。", "Newcomers pay their dues."),
               ("让你见识一下什么叫实力。", "Let me show you real skill."),
               ("你的钱包准备好了吗？", "Is your wallet ready?"),
               ("我做这行的时候你还在摆地摊呢。", "I was in this trade before you had a stall."),
               ("输了可别哭鼻子。", "Don't cry when you lose."),
               ("来吧，让市场说话。", "Come on, let the market decide."),
               ("这一仗，我赢定了。", "I've already won this one.")]
    fail = [("这次算你运气好！", "You got lucky this time!"), ("不可能，我怎么会输？", "Impossible, how did I lose?"),
            ("下次我一定赢回来。", "I'll win it back next time."), ("哼，后生可畏啊。", "Hmph, the young ones are sharp."),
            ("我还会回来的！", "I'll be back!"), ("你确实有两下子。", "You really know your stuff."),
            ("失误，纯属失误。", "A fluke, just a fluke."), ("我小看你了。", "I underestimated you."),
            ("这笔账我记下了。", "I won't forget this."), ("恭喜，你赢了。", "Congratulations, you win.")]
    victor = [("姜还是老的辣！", "Experience wins!"), ("交学费了吧？", "That was your tuition."),
              ("回去再练练吧。", "Go and practise some more."), ("承让承让。", "Thanks for the game."),
              ("这就是实力的差距。", "That's the gap in skill."), ("下次可要小心了。", "Be careful next time."),
              ("市场是不会说谎的。", "The market never lies."), ("我早就说过了。", "I told you so."),
              ("欢迎再来挑战。", "Come and challenge me again."), ("你的钱我就收下了。", "I'll take your money, thanks.")]
    for k, (zh, en) in enumerate(provoke):
        text(25101 + k, zh, en)
    for k, (zh, en) in enumerate(fail):
        text(25201 + k, zh, en)
    for k, (zh, en) in enumerate(victor):
        text(25301 + k, zh, en)


# ----------------------------------------------------------------------------------------------
# E-sports: rival handles (plain names, the same in every language), prizes, help texts.
HANDLE_A = ["Swift", "Lucky", "Iron", "Neon", "Shadow", "Turbo", "Pixel", "Crimson", "Silent", "Frost", "Blaze", "Cosmic"]
HANDLE_B = ["Fox", "Panda", "Tiger", "Comet", "Dragon", "Falcon", "Wolf", "Rabbit", "Phoenix", "Otter"]


def random_name_rows():
    names = [a + b for a in HANDLE_A for b in HANDLE_B]
    return [{"id": i, "name": n} for i, n in enumerate(names)]


def ec_award_rows():
    prizes = [([0, 0], 500, 30), ([1, 1], 400, 25), ([2, 2], 300, 20), ([3, 9], 200, 12), ([10, 19], 100, 6),
              ([20, 29], 50, 3)]
    return [{"id": i, "rank": r, "awardCash": c, "awardGold": g} for i, (r, c, g) in enumerate(prizes)]


def ec_help_texts():
    helps = [("1. %s达到500级后即可报名参加电竞大赛。" % COMPANIES[9][0],
              "1. Once %s reaches level 500 you can sign up for the contest." % COMPANIES[9][1]),
             ("2. 大赛开始后，你的等级就是%s的等级。" % COMPANIES[9][0],
              "2. During the contest your level is the level of %s." % COMPANIES[9][1]),
             ("3. 等级超过对手即可超越他们，排名随时更新。", "3. Pass rivals by out-levelling them; the ranking updates live."),
             ("4. 大赛结束后按最终名次领取钞票和金条。", "4. When the contest ends, claim cash and gold bars by your final place.")]
    for k, (zh, en) in enumerate(helps):
        text(26010 + k, zh, en)


# ----------------------------------------------------------------------------------------------
# The tutorial script, steps 1-25 (texts 22000 + step). Type 1 dialog box, 2 tip and finger,
# 0 leaves the texts and boxes as they were (the steps where the tutorial waits hidden).
GUIDE = [
    (1, "老板好！我是你的小秘书，从今天起我们一起白手起家，成为首富！", "Hello boss! I'm your secretary. Starting today we go from nothing to the richest in town!", 0, -300),
    (2, "点击这里，开张第一家店！", "Tap here to open your first shop!", 0, 200),
    (1, "开张啦！每过一段时间，公司就会赚到金币。", "We're open! Every cycle the company earns gold.", 0, -300),
    (2, "升级公司可以赚得更多，把它升到5级吧！", "Upgrading earns more. Take it to level 5!", 0, 200),
    (1, "干得漂亮！金币够了就开第二家公司。", "Well done! When you have enough gold, open a second company.", 0, -300),
    (2, "点击这里，开设第二家公司！", "Tap here to open your second company!", 0, 200),
    (1, "看看城里的富豪们，总有一天你会超过他们。", "Take a look at the town's rich. One day you'll pass them all.", 0, -300),
    (2, "点击打开富豪排行榜。", "Tap to open the rich list.", 0, -200),
    (0, None, None, 0, 0),
    (1, "财富越多排名越高。继续赚钱，开设第三家公司吧！", "The more you earn, the higher you climb. Keep going and open a third company!", 0, -300),
    (0, None, None, 0, 0),
    (1, "太棒了！有个好办法能让收益翻倍。", "Great! Here's a way to double your earnings.", 0, -300),
    (2, "点击加速按钮。", "Tap the speed-up button.", 0, 0),
    (2, "第一次免费，点击开启双倍加速！", "The first one's free: tap to start double speed!", 0, -200),
    (1, "投资能让公司收益成倍增长。", "Investments multiply a company's income.", 0, -300),
    (2, "点击打开投资。", "Tap to open Investments.", 0, 300),
    (2, "点击投资第一个项目。", "Tap to make the first investment.", 0, 300),
    (2, "投资成功！关闭投资面板。", "Invested! Close the panel.", 0, 300),
    (1, "注意：举办晚宴后，投资会被重置，可以重新投资。", "Note: holding a banquet resets investments, so you can buy them again.", 0, -300),
    (1, "累计赚到足够的金币就能举办晚宴，全体公司收益永久提升！", "Earn enough gold in total and you can hold a banquet: every company earns more for good!", 0, -300),
    (1, "现在继续升级公司，向晚宴冲刺吧！", "Now keep upgrading and race towards your first banquet!", 0, -300),
    (2, "继续升级第一家公司。", "Keep upgrading your first company.", 0, 200),
    (0, None, None, 0, 0),
    (2, "宴会后投资已重置，再去投资吧！", "The banquet reset your investments. Invest again!", 0, 300),
    (2, "点击一键投资，买下所有买得起的投资！", "Tap One-key Invest to buy everything you can afford!", 0, 300),
]


def guide_rows():
    rows = []
    for step, (typ, zh, en, x, y) in enumerate(GUIDE, 1):
        desc = text(22000 + step, zh, en) if zh else 0
        rows.append({"step": step, "desc": desc, "posx": x, "posy": y, "type": typ})
    return rows


# ----------------------------------------------------------------------------------------------
# Fixed texts the code sets, keyed by the Chinese text exactly as the code writes it.
FIXED = [
    ("金币不足！", "Not enough gold!"),
    ("尝试为事件{0}添加不同类型的委托，当前事件所对应委托是{1}，要添加的委托类型为{2}",
     "Tried to add a listener of another type to event {0}: it has {1}, the new one is {2}"),
    ("移除监听错误：没有事件码{0}", "Remove listener failed: no event {0}"),
    ("移除监听错误：事件{0}没有对应的委托", "Remove listener failed: event {0} has no listener"),
    ("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
     "Remove listener failed: event {0} has type {1}, tried to remove type {2}"),
    ("广播事件错误：事件{0}对应的委托有不同类型", "Broadcast failed: event {0} has listeners of another type"),
    ("恭喜获得", "You got"),
    ("升级", "Upgrade"),
    ("招聘", "Hire"),
    ("任务", "Tasks"),
    ("目标", "Targets"),
    ("收益", "Earnings"),
    ("晚宴", "Banquet"),
    ("成就", "Awards"),
    ("签到", "Sign In"),
    ("加速", "Speed Up"),
    ("商战", "Trade War"),
    ("扩张", "Expand"),
    ("我的排名", "My Rank"),
    ("等级", "Lv"),
    ("开业大吉", "Grand Opening"),
    ("获取奖励", "Get Reward"),
    ("领取", "Claim"),
    ("点击关闭", "Tap to Close"),
    ("{0}开业啦", "{0} is open!"),
    ("离线收益", "Offline Earnings"),
    ("您不在公司的时候赚了", "While you were away you earned"),
    ("翻倍", "Double"),
    ("免费领取", "Claim Free"),
    ("开启", "Start"),
    ("双倍速度", "Double Speed"),
    ("开启双倍加速，使收益变为2倍，效果持续2小时", "Start double speed: earnings x2 for 2 hours"),
    ("所有公司收益", "All companies' earnings"),
    ("双倍加速时间可累计最长10小时", "Double speed stacks up to 10 hours"),
    ("每日钞票福利", "Daily Cash Bonus"),
    ("996疯狂加班，立即获得", "Crazy overtime! Get right now"),
    ("一小时收益", "1 hour of earnings"),
    ("体力恢复中······", "Recovering......"),
    ("随机获得", "Random amount"),
    ("首富目标", "Tycoon Goal"),
    ("奖励", "Reward"),
    ("未满足领取条件", "Not reached yet"),
    ("本次加速需要花费", "This speed-up costs"),
    ("确定", "OK"),
    ("金条不足！", "Not enough gold bars!"),
    ("钞票不足！", "Not enough cash!"),
    ("商业街", "Commercial Street"),
    ("电竞大赛", "E-sports Cup"),
    ("{0}达到{1}级", "{0} reaches Lv {1}"),
    ("请更新游戏至<color=#D45B2D>最新版本</color>以体验该功能",
     "Update the game to the <color=#D45B2D>latest version</color> to try this"),
    ("金条", "Gold Bars"),
    ("升级中", "Upgrading"),
    ("建造中", "Building"),
    ("投资", "Invest"),
    ("一键投资", "One-key Invest"),
    ("全体公司", "All Companies"),
    ("升级费用减少", " upgrade cost -"),
    ("知名度增加", "Fame +"),
    ("小秘书", "Secretary"),
    ("知道了", "Got It"),
    ("请点击主页右侧：", "Tap on the right of the home screen:"),
    ("速度", " speed"),
    ("给自己定个小目标", "Set yourself a small target"),
    ("已完成", "Done"),
    ("功", "I"),
    ("名", "II"),
    ("成", "III"),
    ("就", "IV"),
    ("好消息", "Good News"),
    ("帅气的{0}", "Dashing {0}"),
    ("玩家名字", "Player"),
    ("获得<color=red> {0} </color> 称号", "Earned the title<color=red> {0} </color>"),
    ("身价突破", "Net worth passed"),
    ("Quorvex提供特别奖金", "Quorvex offers a special bonus"),
    ("称号", "Title"),
    ("累计收入", "Total Income"),
    ("首富排行榜", "Rich List"),
    ("净资产", "Net Worth"),
    ("排名", "Rank"),
    ("名称", "Name"),
    ("价格", "Price"),
    ("收购", "Acquire"),
    ("人物专访：", "Interview:"),
    ("收购了", " has acquired "),
    ("恭喜你", "Congratulations"),
    ("多金先生", "Mr. Rich"),
    ("你这样下去，早晚要发财的。你太厉害了", "Keep this up and you'll be rich in no time. You're amazing!"),
    ("在富豪排行榜上位列", "Your place on the rich list"),
    ("第<size=60><color=red> {0} </color></size>位", "No.<size=60><color=red> {0} </color></size>"),
    ("个人", "Profile"),
    ("项目", "Item"),
    ("资产", "Value"),
    ("累计收益", "Total Earnings"),
    ("首富排行名次", "Rich-list Rank"),
    ("举办盛宴次数", "Banquets Held"),
    ("完成目标次数", "Targets Done"),
    ("观看广告次数", "Videos Watched"),
    ("替换", "Change"),
    ("修改", "Edit"),
    ("音乐", "Music"),
    ("音效", "Sound"),
    ("震动", "Vibration"),
    ("公司报表", "Company Report"),
    ("恭喜获得:", "You got:"),
    ("每日任务", "Daily Tasks"),
    ("登录奖励", "Log-in Reward"),
    ("午间登录", "Noon Log-in"),
    ("晚间登录", "Evening Log-in"),
    ("7：00-14：00", "7:00-14:00"),
    ("16：00-24：00", "16:00-24:00"),
    ("：", ":"),
    ("已领取", "Claimed"),
    ("未开启", "Not Open"),
    ("+{0}分钟收益", "+{0} min of earnings"),
    ("举办", "Hold"),
    ("普通盛宴", "Regular Feast"),
    ("豪华盛宴", "Luxury Feast"),
    ("当前知名度：", "Fame: "),
    ("收益加成：", "Income bonus: "),
    ("举办宴会将提高知名度，增加公司赚钱速度！\n 宴会举办成功后将获得<color=#EC0907>持续60秒</color> 的狂欢效果，"
     "<color=#EC0907>全体公司收益X10</color> \n举办宴会后将<color=#EC0907>重置你的投资</color>",
     "A banquet raises your fame and makes every company earn faster!\n After it you get a "
     "<color=#EC0907>60-second</color> frenzy: <color=#EC0907>all companies earn X10</color> \n"
     "Holding a banquet <color=#EC0907>resets your investments</color>"),
    ("举办宴会", "Hold a Banquet"),
    ("老板，豪华盛宴能让产能增加{0}倍哦！", "Boss, a luxury feast multiplies the boost by {0}!"),
    ("举办成功", "Great Success"),
    ("还需赚", "Still to earn"),
    ("可获得", "You get"),
    ("当前收益", "Income now"),
    ("收益将", "Income will be"),
    ("老板，本次宴会举办的十分成功！所有产业收益速度飙升了{0}倍！",
     "Boss, the banquet was a huge success! All businesses now earn {0} times faster!"),
    ("宴会准备中", "Preparing banquet"),
    ("投资门槛", "Stake"),
    ("金币不足", "Not enough gold"),
    ("简介", "About"),
    ("体力值已满", "Stamina is full"),
    ("购买体力", "Buy Stamina"),
    ("购买", "Buy"),
    ("钞票不足", "Not enough cash"),
    ("购买体力x{0}", "Bought stamina x{0}"),
    ("项目报告", "Project Report"),
    ("增加收益率", "Raise Profit"),
    ("查看结果", "See Result"),
    ("看一小段视频，当前收益 <color=#DA0304>+{0}%</color>", "Watch a short video: profit <color=#DA0304>+{0}%</color>"),
    ("最新消息:", "Latest: "),
    ("{0}盈利率", "{0} profit rate"),
    ("剩余时间:", "Time left:"),
    ("次数已满", "Limit reached"),
    ("竞争对手动态", "Rival News"),
    ("每次商战结束后都会获得", "Every trade war ends with"),
    ("投资成功", "Investment Won"),
    ("收益：  ", "Return:  "),
    ("盈利：  ", "Profit:  "),
    ("投资损失", "Loss "),
    ("亏损：  ", "Loss:  "),
    ("投资失败", "Investment Lost"),
    ("投资获利", "Gain "),
    ("报名", "Sign Up"),
    ("已报名", "Signed Up"),
    ("您已报名", "You have signed up"),
    ("报名成功，大赛将会在{0:D2}:{1:D2}:{2:D2}后开始", "Signed up! The cup starts in {0:D2}:{1:D2}:{2:D2}"),
    ("尚未报名，大赛将会在{0:D2}:{1:D2}:{2:D2}后开始", "Not signed up. The cup starts in {0:D2}:{1:D2}:{2:D2}"),
    (" 本届大赛将于{0}天{1:D2}:{2:D2}:{3:D2}后结束", " This cup ends in {0}d {1:D2}:{2:D2}:{3:D2}"),
    ("查看奖励", "Prizes"),
    ("第{0}名", "No. {0}"),
    ("第{0}~{1}名", "No. {0}-{1}"),
    ("查看排名", "Ranking"),
    ("领取奖励", "Claim Prize"),
    ("{0}利益x{1}", "{0} profit x{1}"),
    ("{0}等级+{1}", "{0} level +{1}"),
    ("发财啦", "Jackpot!"),
    ("恭喜您获得了", "Congratulations, you got"),
    ("双倍领取", "Claim Double"),
    ("天降金币", "Gold from the sky"),
    ("获得{0}", "Get {0}"),
    ("恭喜老板，{0}开业了，两位大佬送来了红包祝贺，请老板拆红包",
     "Congratulations boss, {0} is open! Two big shots sent red envelopes. Open them!"),
    ("全体公司收益增加{0}倍", "All companies' income x{0}"),
    ("跳过", "Skip"),
    ("获得奖励", "Your Reward"),
    ("恭喜你完成新手教学   你将来必定是个商业奇才。", "You finished the tutorial!   You're sure to be a business genius."),
    # Texts the screens add of their own.
    ("{0}秒后可领取奖励", "Reward in {0} s"),
    # Texts of the loading screen's agreement line.
    ("我已阅读并同意", "I accept the"),
    ("《用户协议》", "User Agreement"),
    ("和", "and"),
    ("《隐私政策》", "Privacy Policy"),
    ("请先阅读并勾选同意《用户协议》和《隐私政策》", "Please read and accept the User Agreement and the Privacy Policy first"),
    # Texts written in the UI templates and labels the screens add.
    ("大亨街", "Tycoon Row"),
    ("抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。\n适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。",
     "Play games that are good for you and say no to pirated copies. Keep yourself safe online.\n"
     "Play in moderation: a little is fun, too much is harmful. Plan your time and live well."),
    ("敬请期待", "Coming soon"),
    ("快递", "Express"),
    ("公司", "Company"),
    ("升级\nx\n1", "Upgrade\nx\n1"),
    ("等级:0", "Lv:0"),
    ("赞助视频", "Sponsored video"),
]


def untranslated_in_code():
    """Chinese texts passed to Tr("...") in the game's sources that the English table lacks."""
    import re
    known = {zh for zh, _ in FIXED}
    missing = set()
    pattern = re.compile(r'Tr\("((?:[^"\\]|\\.)*)"\)')
    for folder in ("core", "screens", "economy", "street", "progression", "activities", "tutorial", "platform"):
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in files:
                if not name.endswith((".cpp", ".h")):
                    continue
                with open(os.path.join(base, name), encoding="utf-8", errors="replace") as f:
                    for m in pattern.finditer(f.read()):
                        key = m.group(1).encode("utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")
                        if key not in known and re.search("[\u4e00-\u9fff]", key):
                            missing.add(key)
    return sorted(missing)


def fixed_rows():
    seen = set()
    rows = []
    for zh, en in FIXED:
        assert zh not in seen, zh
        seen.add(zh)
        rows.append({"zh": zh, "en": en})
    return rows


def main():
    tables = {
        "upgrade": upgrade_rows(),
        "target": target_rows(),
        "invest": invest_rows(),
        "achievement": achievement_rows(),
        "rank": rank_rows(),
        "item": item_rows(),
        "street": street_rows(),
        "tips": tips_rows(),
        "shop": shop_rows(),
        "express": express_rows(),
        "title": title_rows(),
        "name": name_rows(),
        "randomReward": random_reward_rows(),
        "richGoal": rich_goal_rows(),
        "dailyTask": daily_rows(),
        "battle": battle_rows(),
        "randomName": random_name_rows(),
        "eCompetitionAward": ec_award_rows(),
        "guide": guide_rows(),
    }
    trade_war_texts()
    ec_help_texts()
    glob = dict(GLOBALS)
    glob["streetLvUp"] = street_levels(tables["street"])
    tables["global"] = [{"key": k, "param1": v} for k, v in glob.items()]
    for name, rows in tables.items():
        write(name, rows)
    write("language_Chinese", [{"id": k, "note": ZH[k]} for k in sorted(ZH)])
    write("language_English", [{"id": k, "note": EN[k]} for k in sorted(EN)])
    write("fixedText_English", fixed_rows())
    print("wrote %d tables, %d texts, %d fixed texts" % (len(tables) + 3, len(ZH), len(FIXED)))
    for key in untranslated_in_code():
        print("no English for Tr(%r)" % key)


if __name__ == "__main__":
    main()
