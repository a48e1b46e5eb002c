#!/usr/bin/env python3
"""Load run of the tournament server: all ten tables playing at once.

Starts vesrin-service on 127.0.0.1 with a fresh SQLite database and its ten tables, then
keeps four `vesrin-bot tournament` players at every table (a new four as soon as a game
ends) for the given time, while lobby readers read the table list and the server's
state back to back as the lobby does. Prints the games finished per minute, the latency
of frames relayed by the server (percentiles, from the bots' chat probes), the lobby
reads per second with their latency, and the service's CPU time.

  bench/tournament/run-load.py [--build build] [--seconds 60] [--readers N] [--workers W]

Without --readers the run uses as many readers as the machine has processors. Every
game starts four new bots that sign in (a password hash each), so the web service's
requests weigh more than in real play; --workers gives the service more processes for
them (the tables stay in the first).
"""

import argparse
import os
import random
import re
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request


def percentile(values, p):
    if not values:
        return float("nan")
    values = sorted(values)
    k = min(len(values) - 1, max(0, int(round(p / 100.0 * (len(values) - 1)))))
    return values[k]


def free_table_base():
    for _ in range(500):
        base = random.randint(20000, 31000)
        probes = []
        try:
            for t in range(1, 11):
                s = socket.socket()
                s.bind(("127.0.0.1", base + t))
                probes.append(s)
            return base
        except OSError:
            pass
        finally:
            for s in probes:
                s.close()
    sys.exit("no free ports for the tables")


def cpu_seconds(pid):
    """CPU time of the process and its worker processes (children still running)."""
    ticks = os.sysconf("SC_CLK_TCK")
    total = 0.0
    pids = [pid]
    try:
        with open(f"/proc/{pid}/task/{pid}/children") as f:
            pids += [int(p) for p in f.read().split()]
    except OSError:
        pass
    for p in pids:
        try:
            with open(f"/proc/{p}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += (int(fields[11]) + int(fields[12])) / ticks  # utime + stime
        except OSError:
            pass
    return total


def post(url, body, timeout=10):
    request = urllib.request.Request(url, data=body.encode("latin-1"),
                                     headers={"Content-Type": "application/x-www-form-urlencoded"})
    with urllib.request.urlopen(request, timeout=timeout) as reply:
        return reply.read().decode("latin-1")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--readers", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--workers", type=int, default=1)
    args = parser.parse_args()

    service_bin = os.path.join(args.build, "bin", "vesrin-service")
    bot_bin = os.path.join(args.build, "bin", "vesrin-bot")
    data = tempfile.mkdtemp(prefix="vesrin-tour-load-")
    base = free_table_base()
    service = subprocess.Popen(
        [service_bin, "--port", "0", "--data", data, "--db", "sqlite:" + os.path.join(data, "load.sqlite"),
         "--rate-limit", "0", "--tour-port", str(base), "--workers", str(args.workers)],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    first = service.stdout.readline()
    match = re.search(r":(\d+)\s*$", first)
    if not match:
        service.kill()
        sys.exit("the service did not start: " + first)
    url = f"http://127.0.0.1:{match.group(1)}"

    players = 40
    for i in range(players):
        body = (f"nick=Load{i}&pw=secret{i}&city=Paris&country1=1-015&country2=&sex=M&email=a@b.c"
                f"&dater=11.12.2026&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0")
        if "ok" not in post(url + "/account", body, timeout=60):
            service.kill()
            sys.exit("cannot create the players' accounts")

    stop = threading.Event()
    lock = threading.Lock()
    games = []           # (table, seconds)
    broken = []
    latencies = []       # microseconds
    reads = []           # seconds per lobby read

    def table_loop(table):
        while not stop.is_set():
            started = time.monotonic()
            bots = []
            for k in range(4):
                i = (table - 1) * 4 + k
                bots.append(subprocess.Popen(
                    [bot_bin, "tournament", "--service", url, "--nick", f"Load{i}", "--password", f"secret{i}",
                     "--table", str(table), "--seed", str(random.randint(1, 1 << 30)), "--probe-latency"],
                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True))
            codes = []
            found = []
            for bot in bots:
                out, _ = bot.communicate()
                codes.append(bot.returncode)
                found += [int(v) for v in re.findall(r"^latency_us (\d+)$", out, re.M)]
            with lock:
                latencies.extend(found)
                if all(code == 0 for code in codes):
                    games.append((table, time.monotonic() - started))
                else:
                    broken.append((table, codes))

    def reader_loop():
        while not stop.is_set():
            started = time.monotonic()
            try:
                post(url + "/tour", "readtable410=42&gid=42")
                post(url + "/tour", "serverinforead=0&gid=42")
                with lock:
                    reads.append((time.monotonic() - started) / 2)
            except OSError:
                pass

    threads = [threading.Thread(target=table_loop, args=(t,)) for t in range(1, 11)]
    threads += [threading.Thread(target=reader_loop) for _ in range(args.readers)]
    cpu_before = cpu_seconds(service.pid)
    clock = time.monotonic()
    for thread in threads:
        thread.start()
    time.sleep(args.seconds)
    stop.set()
    cpu_after = cpu_seconds(service.pid)
    elapsed = time.monotonic() - clock
    for thread in threads:
        thread.join()
    service.terminate()
    service.wait()

    print(f"tables 10, lobby readers {args.readers}, service workers {args.workers}, {elapsed:.0f} s")
    print(f"games finished: {len(games)} ({len(games) * 60 / elapsed:.1f} per minute), broken off: {len(broken)}")
    if games:
        durations = [g[1] for g in games]
        print(f"game length s: median {percentile(durations, 50):.2f}, p90 {percentile(durations, 90):.2f}")
    print("relayed frame latency ms: "
          + ", ".join(f"p{p} {percentile(latencies, p) / 1000:.2f}" for p in (50, 90, 99))
          + f" ({len(latencies)} probes)")
    print(f"lobby reads: {len(reads) / elapsed:.0f} per second, latency ms: "
          + ", ".join(f"p{p} {percentile(reads, p) * 1000:.1f}" for p in (50, 90, 99)))
    print(f"service CPU: {cpu_after - cpu_before:.1f} s in {elapsed:.0f} s "
          f"({100 * (cpu_after - cpu_before) / elapsed:.0f}% of one core)")
    if broken:
        print("broken-off tables and exit codes:", broken[:5])


if __name__ == "__main__":
    main()
