package org.zuna.game.JniHelp;

/**
 * Stands in for the app's shell class with the same four static methods: records each call,
 * answers with a fixed time and, as a player who always says yes, quits from the exit dialog.
 */
public final class CppCallJava {
    public static final String TIME = "2024||5||17||10||3||9";
    private static final StringBuilder calls = new StringBuilder();

    private CppCallJava() {}

    public static void vibrate(int ms) {
        record("vibrate(" + ms + ")");
    }

    public static String getCurSystemTime() {
        record("getCurSystemTime()");
        return TIME;
    }

    public static void exitGame() {
        record("exitGame()");
        JavaCallCpp.exitGame();
    }

    public static void callFunction(String kind, String a, String b, String c) {
        record("callFunction(" + kind + "," + a + "," + b + "," + c + ")");
    }

    // What the test reads back or drives.

    /** The calls since the last take, one a line. */
    public static synchronized String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    /** The app passing the device id at start-up. */
    public static void sendDeviceId(String deviceId) {
        JavaCallCpp.passDevicesInfo(deviceId);
    }

    /** A shell method that throws. */
    public static void fail() {
        throw new IllegalStateException("shell failure");
    }

    private static synchronized void record(String call) {
        calls.append(call).append('\n');
    }
}
