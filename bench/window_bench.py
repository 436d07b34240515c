#!/usr/bin/env python3
"""Start-up and memory of the game in a real window, against a bare SDL program opening the
same window in the same run, both under one Xvfb server.

  start-up: launch to the first frame presented (each program writes the steady clock's
            reading when it has presented its first frame), median of --runs runs each,
            the two programs taking turns.
  memory:   peak resident memory of a battle (into the market, the first hull and turret,
            BEGIN, then driving and firing for a few seconds) and of the bare window held
            open as long, median of --runs runs each: over the whole run, and in battle (the
            peak is reset BATTLE_AFTER_S after the first frame, once the battle has begun,
            and read until the program ends). Beside them, the bare window drawing one small
            sprite each frame: what the renderer itself takes once a program draws at all (on
            Mesa's llvmpipe, compiling the first shaders brings in much of LLVM), so that the
            game's part can be read above that too.
  offscreen: without Xvfb, peak resident memory of the game on SDL's offscreen driver with the
            accelerated renderer, where nothing shows the frames and no display paces them: a
            battle (--scene rLvl1 with the first hull and turret, driving and firing) run for
            300, 1,500 and 10,000 frames, and the market and the garage entered in turn every
            750 frames for 3,000 frames, median of --runs runs each (at most 3). A run that
            grows past --ceiling MB is stopped there and shown as over it.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

FIRST_FRAME = re.compile(r"first frame presented at ([0-9.]+)")
BATTLE = ("5 tap 336 544\n10 tap 960 360\n15 tap 288 384\n20 tap 288 672\n25 tap 1208 656\n"
          "40 down W\n40 down Space\n40 down M\n100 down Left\n")
# BEGIN is tapped at frame 25, under a second after the first frame at 30 frames a second.
BATTLE_AFTER_S = 1.5
# Offscreen, the battle straight from the command line's --scene rLvl1, with the first hull and
# turret on a save of its own: the briefing closed (ENGAGE), then driving and firing.
OFFSCREEN_SAVE = ("[save1]\nhiscore = 5000\nwarfunds = 100\nstars = 0\nspins = 2\nammo = 120\n"
                  "mgrounds = 350\nlevel = 0\nenemies = 0\ntrucks = 3\nstat0 = 24\nstat1 = 4\n"
                  "stat2 = 3\nstat3 = 2\nstat4 = 3\nstat5 = 60\nstat6 = 1\nbody = 1\n"
                  "bodytype = A\nturret = 1\nturrettype = ABC\n")
OFFSCREEN_BATTLE = ("".join(f"save {line}\n" for line in OFFSCREEN_SAVE.splitlines()) +
                    "scene rLvl1\n5 tap 640 552\n10 down W\n10 down Space\n10 down M\n70 down Left\n")
OFFSCREEN_BATTLE_FRAMES = (300, 1500, 10000)
# From the market: the garage's button and the garage's back button share a place. Each screen
# is held a while: a still screen drawn again and again is where undrawn frames piled up.
SWITCH_EVERY, SWITCH_FRAMES = 750, 3000
SWITCHING = "".join(f"{f} tapkind {'oTankGarageButton' if i % 2 == 0 else 'oGarageBack'}\n"
                    for i, f in enumerate(range(5, SWITCH_FRAMES, SWITCH_EVERY)))


def start_xvfb():
    for display in range(90, 140):
        if os.path.exists(f"/tmp/.X11-unix/X{display}") or os.path.exists(f"/tmp/.X{display}-lock"):
            continue
        server = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display}"):
                return server, f":{display}"
            if server.poll() is not None:
                break
            time.sleep(0.05)
        server.kill()
    sys.exit("window_bench: no Xvfb display would start")


def high_water_mb(pid):
    """The process's peak resident memory so far (VmHWM), or None once it is gone."""
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024.0
    except OSError:
        return None
    return None


def run(cmd, env, battle_after_s=None):
    """Runs cmd; returns (seconds from launch to its first frame or None, peak RSS in MB over
    the run, peak RSS in MB from battle_after_s after the first frame on, or None)."""
    launched = time.monotonic()
    child = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    err_lines, first_seen = [], []
    def read_errors():
        for line in child.stderr:
            err_lines.append(line)
            if not first_seen and FIRST_FRAME.search(line):
                first_seen.append(time.monotonic())
    reader = threading.Thread(target=read_errors)
    reader.start()
    battle_peak, reset = None, False
    while True:
        pid, status, usage = os.wait4(child.pid, os.WNOHANG if battle_after_s is not None else 0)
        if pid:
            break
        # The peak is reset (writing 5 to clear_refs) once the battle is under way, then read
        # until the program ends.
        if not reset and first_seen and time.monotonic() >= first_seen[0] + battle_after_s:
            try:
                with open(f"/proc/{child.pid}/clear_refs", "w") as f:
                    f.write("5")
                reset = True
            except OSError:
                battle_after_s = None
        if reset:
            battle_peak = high_water_mb(child.pid) or battle_peak
        time.sleep(0.01)
    reader.join()
    err = "".join(err_lines)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"window_bench: {' '.join(cmd)} failed ({child.returncode}):\n{err}")
    m = FIRST_FRAME.search(err)
    first = float(m.group(1)) - launched if m else None
    return first, usage.ru_maxrss / 1024.0, battle_peak


def offscreen_peak_mb(cmd, env, ceiling_mb):
    """Runs cmd; its peak resident memory in MB, or None when it grew past ceiling_mb and was
    stopped there."""
    child = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    err_lines = []
    reader = threading.Thread(target=lambda: err_lines.extend(child.stderr))
    reader.start()
    over = False
    while True:
        pid, status, usage = os.wait4(child.pid, os.WNOHANG)
        if pid:
            break
        if not over and (high_water_mb(child.pid) or 0) > ceiling_mb:
            over = True
            child.kill()
        time.sleep(0.05)
    reader.join()
    if over:
        return None
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"window_bench: {' '.join(cmd)} failed ({code}):\n{''.join(err_lines)}")
    return usage.ru_maxrss / 1024.0


def measure_offscreen(game, tmp, runs, ceiling_mb):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    scripts = {}
    for name, text in (("battle", OFFSCREEN_BATTLE), ("switching", SWITCHING)):
        scripts[name] = os.path.join(tmp, f"offscreen_{name}.txt")
        with open(scripts[name], "w") as f:
            f.write(text)
    data = os.path.join(tmp, "offscreen_data")
    cases = {f"battle, {n:,} frames": ["--frames", str(n), "--script", scripts["battle"]]
             for n in OFFSCREEN_BATTLE_FRAMES}
    cases[f"market <-> garage, {SWITCH_FRAMES:,} frames"] = [
        "--scene", "rBuy", "--frames", str(SWITCH_FRAMES), "--script", scripts["switching"]]
    runs = max(1, min(runs, 3))
    print(f"offscreen, accelerated renderer, peak resident, median of {runs}:")
    for name, args in cases.items():
        peaks = []
        for _ in range(runs):
            shutil.rmtree(data, ignore_errors=True)
            peaks.append(offscreen_peak_mb([game, "--offscreen", "--seed", "7", "--data-dir", data] + args,
                                           env, ceiling_mb))
        # A run stopped at the ceiling counts as the highest.
        ranked = sorted(peaks, key=lambda p: float("inf") if p is None else p)
        median = ranked[len(ranked) // 2]
        shown = f"{median:7.1f} MB" if median is not None else f" over {ceiling_mb} MB (stopped)"
        print(f"  {name:36}{shown}")
    print("  target: a battle of 10,000 frames under 220 MB")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("what", choices=["start-up", "memory", "offscreen", "all"], nargs="?", default="all")
    ap.add_argument("--build", default="build/ci", help="the build holding app/ and bench/")
    ap.add_argument("--runs", type=int, default=7)
    ap.add_argument("--battle-frames", type=int, default=240)
    ap.add_argument("--ceiling", type=int, default=4096, metavar="MB",
                    help="offscreen: stop a run whose memory grows past this")
    ap.add_argument("--also", metavar="GAME", help="another build of the game, measured in the same rounds "
                    "(it must write its first frame as this one does)")
    args = ap.parse_args()
    game = os.path.join(args.build, "app", "steelfront")
    bare = os.path.join(args.build, "bench", "bare_window")
    for p in (game, bare):
        if not os.access(p, os.X_OK):
            sys.exit(f"window_bench: {p} is not built (cmake --build --preset ci)")
    if args.what in ("offscreen", "all"):
        with tempfile.TemporaryDirectory(prefix="sf_window_bench_") as tmp:
            for name, program in [("game", game)] + ([("other game", args.also)] if args.also else []):
                print(f"{name} ({program}):")
                measure_offscreen(program, tmp, args.runs, args.ceiling)
    if args.what == "offscreen":
        return
    server, display = start_xvfb()
    try:
        with tempfile.TemporaryDirectory(prefix="sf_window_bench_") as tmp:
            env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
                       STEELFRONT_REPORT_FIRST_FRAME="1")
            data = os.path.join(tmp, "data")
            if args.what in ("start-up", "all"):
                programs = {"bare SDL window": [bare], "game": [game, "--data-dir", data, "--frames", "3"]}
                if args.also:
                    programs["other game"] = [args.also, "--data-dir", data, "--frames", "3"]
                times = {name: [] for name in programs}
                for _ in range(args.runs):
                    for name, cmd in programs.items():
                        first = run(cmd, env)[0]
                        if first is None:
                            sys.exit(f"window_bench: {cmd[0]} did not say when it presented its first frame")
                        times[name].append(first)
                print(f"start-up, launch to first frame, median of {args.runs}:")
                medians = {name: statistics.median(t) * 1000 for name, t in times.items()}
                for name, t in times.items():
                    print(f"  {name:16}{medians[name]:7.1f} ms   (runs: {', '.join(f'{x * 1000:.0f}' for x in t)})")
                print(f"  game's own part {medians['game'] - medians['bare SDL window']:7.1f} ms   target: game under 250 ms")
            if args.what in ("memory", "all"):
                script = os.path.join(tmp, "battle.txt")
                with open(script, "w") as f:
                    f.write(BATTLE)
                runs = max(1, min(args.runs, 3))
                frames = str(args.battle_frames)
                programs = {"bare SDL window": [bare, "--frames", frames],
                            "bare, one sprite": [bare, "--frames", frames, "--sprite"],
                            "game in battle": [game, "--data-dir", data, "--frames", frames, "--script", script]}
                if args.also:
                    programs["other game"] = [args.also, "--data-dir", data, "--frames", frames, "--script", script]
                peaks = {name: [] for name in programs}
                in_battle = {name: [] for name in programs}
                for _ in range(runs):
                    for name, cmd in programs.items():
                        _, whole, battle = run(cmd, env, BATTLE_AFTER_S)
                        peaks[name].append(whole)
                        if battle is not None:
                            in_battle[name].append(battle)
                print(f"memory, peak resident, median of {runs}:   whole run    in battle")
                medians = {name: statistics.median(p) for name, p in peaks.items()}
                battle = {name: statistics.median(p) if len(p) == runs else None
                          for name, p in in_battle.items()}
                shown = lambda v: f"{v:7.1f} MB" if v is not None else "      ? MB"
                for name in programs:
                    print(f"  {name:16}            {shown(medians[name])}   {shown(battle[name])}")
                own = medians["game in battle"] - medians["bare SDL window"]
                own_battle = (battle["game in battle"] - battle["bare SDL window"]
                              if battle["game in battle"] is not None and battle["bare SDL window"] is not None
                              else None)
                print(f"  game's own part             {shown(own)}   {shown(own_battle)}   target: under 40 MB")
                drawn = medians["game in battle"] - medians["bare, one sprite"]
                drawn_battle = (battle["game in battle"] - battle["bare, one sprite"]
                                if battle["game in battle"] is not None and battle["bare, one sprite"] is not None
                                else None)
                print(f"  above one sprite drawn      {shown(drawn)}   {shown(drawn_battle)}")
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
