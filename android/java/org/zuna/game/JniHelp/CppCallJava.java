package org.zuna.game.JniHelp;

import android.app.Activity;
import android.app.AlertDialog;
import android.content.Context;
import android.opengl.GLSurfaceView;
import android.os.Build;
import android.os.VibrationEffect;
import android.os.Vibrator;
import android.util.Log;

import java.util.Calendar;

/**
 * The static methods the game library calls, on its GL thread. The activity attaches itself once
 * its game view exists; before that vibration and the exit dialog do nothing.
 */
public final class CppCallJava {
    /** Where analytics events go; without one they are only logged. */
    public interface EventSink {
        void onCall(String kind, String a, String b, String c);
    }

    private static final String TAG = "zuna";
    private static volatile Activity activity;
    private static volatile GLSurfaceView gameView;
    private static volatile EventSink eventSink;

    private CppCallJava() {}

    public static void attach(Activity hostActivity, GLSurfaceView hostGameView, EventSink sink) {
        activity = hostActivity;
        gameView = hostGameView;
        eventSink = sink;
    }

    /** Needs the VIBRATE permission in the app's manifest. */
    @SuppressWarnings("deprecation")
    public static void vibrate(int ms) {
        Activity host = activity;
        if (host == null || ms <= 0) return;
        Vibrator vibrator = (Vibrator) host.getSystemService(Context.VIBRATOR_SERVICE);
        if (vibrator == null || !vibrator.hasVibrator()) return;
        if (Build.VERSION.SDK_INT >= 26) {
            vibrator.vibrate(VibrationEffect.createOneShot(ms, VibrationEffect.DEFAULT_AMPLITUDE));
        } else {
            vibrator.vibrate(ms);
        }
    }

    /** Year||month||day||hour||minute||second of the local clock; the game reads the day. */
    public static String getCurSystemTime() {
        Calendar now = Calendar.getInstance();
        return now.get(Calendar.YEAR) + "||" + (now.get(Calendar.MONTH) + 1) + "||"
                + now.get(Calendar.DAY_OF_MONTH) + "||" + now.get(Calendar.HOUR_OF_DAY) + "||"
                + now.get(Calendar.MINUTE) + "||" + now.get(Calendar.SECOND);
    }

    /** Asks the player on the UI thread; a yes quits the game on its GL thread. */
    public static void exitGame() {
        final Activity host = activity;
        final GLSurfaceView view = gameView;
        if (host == null || view == null) return;
        host.runOnUiThread(() -> new AlertDialog.Builder(host)
                .setMessage("quit the game?")
                .setPositiveButton(android.R.string.ok, (dialog, which) -> view.queueEvent(() -> {
                    JavaCallCpp.exitGame();
                    host.runOnUiThread(host::finish);
                }))
                .setNegativeButton(android.R.string.cancel, null)
                .show());
    }

    public static void callFunction(String kind, String a, String b, String c) {
        EventSink sink = eventSink;
        if (sink != null) {
            sink.onCall(kind, a, b, c);
        } else {
            Log.i(TAG, "analytics " + kind + " [" + a + "] [" + b + "] [" + c + "]");
        }
    }
}
