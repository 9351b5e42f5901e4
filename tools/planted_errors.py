#!/usr/bin/env python3
"""Plants one small error at a time in the page code of a copy of the tree,
builds the tests and runs them; an error is caught when a test fails (or the
build breaks). Usage: planted_errors.py COPY_ROOT [--fresh] [index ...]
(--fresh: the second list, P2; --third: the third, P3; --fourth: P4;
--fifth: P5; --sixth: P6; --seventh: P7; --eighth: P8; --ninth: P9;
--tenth: P10; --eleventh: P11; --twelfth: P12; --thirteenth: P13;
--fourteenth: P14; --fifteenth: P15; --sixteenth: P16;
--seventeenth: P17; --eighteenth: P18; --nineteenth: P19;
--twentieth: P20; --twentyfirst: P21;
--twentysecond: P22; --twentythird: P23;
--twentyfourth: P24; --twentyfifth: P25;
--twentysixth: P26; --twentyseventh: P27;
--twentyeighth: P28; --twentyninth: P29;
--thirtieth: P30; --thirtyfirst: P31;
--thirtysecond: P32; --thirtythird: P33;
--thirtyfourth: P34; --thirtyfifth: P35;
--thirtysixth: P36; --thirtyseventh: P37;
--thirtyeighth: P38)
--check: plants nothing for good; says of each entry whether it is found
exactly once, whether it changes a line an earlier list changes, and whether
its file still compiles without warnings (entries of different files are
compiled together, their object files only), then takes them out again.

Kinds: B a button's action, R a read-out or table cell, D a drawing,
S a mix-up that only data which tells quantities apart can show."""
import os, signal, subprocess, sys, threading, time

# The lists live in their own files, a few each, beside this one.
from planted_lists_1 import *  # noqa: F401,F403
from planted_lists_2 import *  # noqa: F401,F403
from planted_lists_3 import *  # noqa: F401,F403
from planted_lists_4 import *  # noqa: F401,F403


LISTS = [("", P), ("--fresh", P2), ("--third", P3), ("--fourth", P4),
         ("--fifth", P5), ("--sixth", P6), ("--seventh", P7), ("--eighth", P8),
         ("--ninth", P9), ("--tenth", P10), ("--eleventh", P11),
         ("--twelfth", P12), ("--thirteenth", P13), ("--fourteenth", P14),
         ("--fifteenth", P15), ("--sixteenth", P16), ("--seventeenth", P17),
         ("--eighteenth", P18), ("--nineteenth", P19),
         ("--twentieth", P20), ("--twentyfirst", P21),
         ("--twentysecond", P22), ("--twentythird", P23),
         ("--twentyfourth", P24), ("--twentyfifth", P25),
         ("--twentysixth", P26), ("--twentyseventh", P27),
         ("--twentyeighth", P28), ("--twentyninth", P29),
         ("--thirtieth", P30), ("--thirtyfirst", P31),
         ("--thirtysecond", P32), ("--thirtythird", P33),
         ("--thirtyfourth", P34), ("--thirtyfifth", P35),
         ("--thirtysixth", P36),
         ("--thirtyseventh", P37),
         ("--thirtyeighth", P38)]


# PLANT_JOBS bounds every build the runner starts (a shared machine).
NINJA = "ninja -C build pemro_tests" + (f" -j{os.environ['PLANT_JOBS']}" if os.environ.get("PLANT_JOBS") else "")


def run(cmd, cwd, **kw):
    return subprocess.run(cmd, cwd=cwd, shell=True, capture_output=True, text=True, **kw)

# The tests that cover each folder's pages.
COMMON = "*Presses*:SceneControls.*:FigureFills.*:ExtremeTest.*:ReliabilityPageTest.*"
FILTERS = {
    "calculus": "CalculusSampleTest.*:PlaneDemoTest.*:Limit*:Integral*:ScratchIntegralTest.*:BallMath.*:"
                "ScratchCalculusTest.*:BallPageTest.*:*Tangent*:Direct*:DemoStepTest.*:RevolveTest.*:"
                "ConePage.*:ColourPlanePageTest.*:Iteration*:Pencil*:PlanePatchFillTest.*:"
                "GaussPageButtonTest.*:Fit*:QuadraticApproxTest.*",
    "solid": "Solid*:CoordinatePageTest.*:KeptWallCover.*:RegionIntegral.*:SceneRangeArrows.*:"
             "Direct*:*Tangent*:SurfaceMeshTest.*:WireMesh.*:ColourPlanePageTest.*:Pencil*:"
             "CalculusSampleTest.*:PlanePatchFillTest.*",
    "stats": "Pages/StatsClickTest.*:Stats*",
    "numeric": "Numeric*:Iteration*:Fit*:QuadraticApproxTest.*",
    "catalog": "Catalog*:ClassicalCurvePage.*:GraphPageTest.*:FunctionMenuPageTest.*:"
               "CalculusSampleTest.*:PlaneDemoTest.*",
    "script": "Annotation*:ScriptPageTest.*:Script*:TopicCommands.*:FigureState*:"
              "CoordinatePageTest.*:SamplePageTest.*:FigureTest.*",
}
# The library tests, run as well for an error in a folder's math/.
MATH = ("*Math*:Catalog*:Numeric*:Stats*:Fourier*:Limit*:MeanValue*:RegionIntegral*:Scene*:"
        "Tangent*:Taylor*:Fit*:GraphAxes.*")


def tests(root, folder, shards=int(os.environ.get("PLANT_SHARDS", "4"))):
    """The first failing test's name, or None; a failure stops every shard."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", GTEST_TOTAL_SHARDS=str(shards))
    procs, failed = [], []

    def watch(p):
        for line in p.stdout:
            if line.startswith("[  FAILED"):
                failed.append(line.split("]", 1)[1].strip())
                break

    threads = []
    for i in range(shards):
        only = os.environ.get("PLANT_FILTER", ":".join(FILTERS[f] if f in FILTERS else MATH
                                                     for f in folder.split("+")) + ":" + COMMON)
        p = subprocess.Popen(["./pemro_tests", "--gtest_filter=" + only],
                             cwd=root + "/build/tests", env=dict(env, GTEST_SHARD_INDEX=str(i)),
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        procs.append(p)
        threads.append(threading.Thread(target=watch, args=(p,), daemon=True))
        threads[-1].start()
    while not failed and any(p.poll() is None for p in procs):
        time.sleep(0.2)
    for p in procs:
        if p.poll() is None:
            p.kill()
    for p in procs:
        p.wait()
    if failed:
        return failed[0]
    bad = [p.returncode for p in procs if p.returncode]
    return "fails (rc %s)" % bad[0] if bad else None


def main():
    # A run stopped by a signal still takes its error out again.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    root = sys.argv[1]
    args = sys.argv[2:]
    plants = next((lst for flag, lst in reversed(LISTS) if flag in args), P)
    picks = [int(a) for a in args if not a.startswith("--")] or range(len(plants))
    if "--check" in args:
        return check(root, plants, picks)
    for i in picks:
        f, old, new, kind = plants[i]
        path = os.path.join(root, f)
        text = open(path, encoding="utf-8").read()
        if text.count(old) != 1:
            print(f"{i}\t{kind}\t{f}\tSKIP (found {text.count(old)} times)", flush=True)
            continue
        open(path, "w", encoding="utf-8").write(text.replace(old, new))
        start = time.time()
        try:
            b = run(NINJA, root)
            folder = f.split('/')[1] + ("+math" if "/math/" in f else "")
            verdict = "caught: build" if b.returncode else (tests(root, folder) or "SURVIVED")
            if verdict != "SURVIVED" and not verdict.startswith("caught"):
                verdict = "caught: " + verdict
        finally:
            open(path, "w", encoding="utf-8").write(text)
        print(f"{i}\t{kind}\t{f}\t{verdict}\t{time.time() - start:.0f} s", flush=True)
    run(NINJA, root)

def changed_lines(text, old, new):
    """The lines of `text` an entry changes (1-based), or None when `old` is
    not found."""
    at = text.find(old)
    if at < 0:
        return None
    first = text.count("\n", 0, at) + 1
    a, b = old.split("\n"), new.split("\n")
    if len(a) != len(b):
        return set(range(first, first + len(a)))
    return {first + i for i, (x, y) in enumerate(zip(a, b)) if x != y}


def check(root, plants, picks):
    lists = [lst for _, lst in LISTS]
    earlier = {}
    for other in lists:
        if other is plants:
            continue
        for f, old, new, _ in other:
            path = os.path.join(root, f)
            if os.path.exists(path):
                lines = changed_lines(open(path, encoding="utf-8").read(), old, new)
                earlier.setdefault(f, set()).update(lines or ())
    verdicts, rounds = {}, {}
    for i in picks:
        f, old, new, kind = plants[i]
        text = open(os.path.join(root, f), encoding="utf-8").read()
        if text.count(old) != 1:
            verdicts[i] = f"found {text.count(old)} times"
        elif changed_lines(text, old, new) & earlier.get(f, set()):
            verdicts[i] = "on a line an earlier list changes"
        else:
            rounds.setdefault(f, []).append(i)
    # Round k compiles the k-th entry of every file at once.
    while any(rounds.values()):
        batch = {f: rest.pop(0) for f, rest in rounds.items() if rest}
        texts = {}
        try:
            for f, i in batch.items():
                path = os.path.join(root, f)
                texts[path] = open(path, encoding="utf-8").read()
                _, old, new, _ = plants[i]
                open(path, "w", encoding="utf-8").write(texts[path].replace(old, new))
            targets = " ".join(f"'{os.path.abspath(os.path.join(root, f))}^'" for f in batch)
            b = run(f"ninja -C build -k 0 -j{os.environ.get('PLANT_JOBS', '3')} {targets}", root)
            out = (b.stdout + b.stderr).splitlines()
            for f, i in batch.items():
                said = [l for l in out if f in l and ("error" in l or "warning:" in l)]
                failed = any("FAILED" in l and f in l for l in out)
                verdicts[i] = ("build fails" if failed else "warning" if said else "ok")
                if verdicts[i] != "ok":
                    verdicts[i] += "\n" + "\n".join(said)
        finally:
            for path, text in texts.items():
                open(path, "w", encoding="utf-8").write(text)
    for i in picks:
        f, _, _, kind = plants[i]
        print(f"{i}\t{kind}\t{f}\t{verdicts[i]}", flush=True)
    run(NINJA, root)
    return 0 if all(verdicts[i] == "ok" for i in picks) else 1


if __name__ == "__main__":
    sys.exit(main())
