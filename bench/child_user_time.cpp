// child_user_time N COMMAND [ARG]...: runs COMMAND N times, one after the
// other, with standard output and error going to /dev/null, and prints the
// user CPU time of one run in microseconds and its minor page faults (the
// means over the N runs), as the kernel accounts them to each child alone. Wall time and the shell's own
// work stay out of it, so two programs measured in the same passes compare
// fairly on a busy machine.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: child_user_time N COMMAND [ARG]...\n");
        return 2;
    }
    const long runs = std::strtol(argv[1], nullptr, 10);
    if (runs <= 0) {
        std::fprintf(stderr, "child_user_time: N must be a positive number\n");
        return 2;
    }
    long long userMicroseconds = 0;
    long long pageFaults = 0;
    for (long i = 0; i < runs; ++i) {
        const pid_t child = fork();
        if (child < 0) {
            std::perror("child_user_time: fork");
            return 1;
        }
        if (child == 0) {
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, 1);
                dup2(null, 2);
            }
            execvp(argv[2], argv + 2);
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "child_user_time: %s failed\n", argv[2]);
            return 1;
        }
        userMicroseconds += static_cast<long long>(usage.ru_utime.tv_sec) * 1000000 + usage.ru_utime.tv_usec;
        pageFaults += usage.ru_minflt;
    }
    std::printf("%.1f %.1f\n", static_cast<double>(userMicroseconds) / static_cast<double>(runs),
                static_cast<double>(pageFaults) / static_cast<double>(runs));
    return 0;
}
